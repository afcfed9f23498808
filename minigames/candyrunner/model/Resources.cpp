/*
 * Reads the game's three descriptions (picture kinds, level pieces and spawn points) and turns
 * them into the world data the run is built from. Two paths lead in: the XML loaders give plain
 * records that still hold the numbers as written, or nothing when a document is bad, while
 * Resources::Load takes JSON and converts it to world units and lookup tables. Both fill the same
 * record types, whose JSON keys are bound here. A complete JSON set is compiled in and parsed once
 * on first use. The three descriptions are tied by name: spawn points name pieces, and pieces name
 * picture kinds, so a rename has to be made in each.
 */
#include "minigames/candyrunner/model/Resources.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "core/data/JsonFields.h"
#include "core/data/Xml.h"
#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"

namespace pelluna::SweetDash {

namespace {

// World units per drawn pixel. Resources::Load multiplies x, widths and heights by it and y by its
// negative, because the drawings count y downwards and the world counts it upwards. A floor 400
// pixels wide becomes 12 units, and a candy drawn at y -40 ends up 1.2 units above the zero line.
constexpr float kScale = 0.03f;

// The scene's own resources again, for a scene that lacks them. Pixels with y down, as drawn: a piece is about 1,000
// pixels (30 units) long and ends with a "darkGround" marker, which carries the ground on to its end. The spawn points
// count the scene's metres, one to a unit.
constexpr std::string_view kSettings =
    R"json({"items":[{"type":"floor","id":"Bg1Ground","x":0,"y":0,"w":400,"h":120})json"
    R"json(,{"type":"floor","id":"Bg1ChangeGround","x":0,"y":0,"w":400,"h":120})json"
    R"json(,{"type":"floor","id":"Bg2Ground","x":0,"y":0,"w":400,"h":120})json"
    R"json(,{"type":"floor","id":"Bg2ChangeGround","x":0,"y":0,"w":400,"h":120})json"
    R"json(,{"type":"floor","id":"darkGround","x":0,"y":0,"w":0,"h":0})json"
    R"json(,{"type":"ground","id":"Platform","x":0,"y":0,"w":300,"h":50})json"
    R"json(,{"type":"candy","id":"Candy1","x":0,"y":0,"w":40,"h":40})json"
    R"json(,{"type":"candy","id":"Candy2","x":0,"y":0,"w":40,"h":40})json"
    R"json(,{"type":"candy","id":"Candy3","x":0,"y":0,"w":40,"h":40})json"
    R"json(,{"type":"candy","id":"CandyStar","x":0,"y":0,"w":60,"h":60})json"
    R"json(,{"type":"bonus","id":"BonusMagneto","x":0,"y":0,"w":60,"h":60})json"
    R"json(,{"type":"bonus","id":"BonusDino","x":0,"y":0,"w":60,"h":60})json"
    R"json(,{"type":"spike","id":"Spike","x":0,"y":0,"w":60,"h":40})json"
    R"json(,{"type":"bird","id":"Bird","x":0,"y":0,"w":70,"h":50})json"
    R"json(,{"type":"mouse","id":"Mouse","x":0,"y":0,"w":60,"h":40})json"
    R"json(,{"type":"sand","id":"Sand","x":0,"y":0,"w":200,"h":16})json"
    R"json(,{"type":"springboard","id":"Springboard","x":0,"y":0,"w":60,"h":30})json"
    R"json(,{"type":"sign","id":"DistanceSign","x":0,"y":0,"w":60,"h":110})json"
    R"json(,{"type":"sign","id":"DistanceSignSmall","x":0,"y":0,"w":40,"h":70})json"
    R"json(,{"type":"sign","id":"Help","x":0,"y":0,"w":60,"h":110}]})json";
// Each name is an id in the settings above, and each piece closes with its marker. Items need not
// be sorted by x: in "Spike" the spike at 560 comes before the candy at 380. Nor must they lie
// inside the piece: the bird of "Dino" is at 1300, 6 units past the marker at 1100. Candy heights
// trace arcs over the obstacles, as in "Spike", where they climb from y -40 at x 380 to -188 at x
// 580 (5.64 units up) and come down to -56 at x 730. Moving an obstacle means moving its arc too.
constexpr std::string_view kLevels =
    R"json({"levels":[{"name":"Start","items":[{"name":"Help","x":150,"y":0,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":300,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":360,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":420,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":480,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":540,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":600,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":660,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":720,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":780,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":840,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":900,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":960,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"darkGround","x":1050,"y":0,"rotation":0,"background":false}]})json"
    R"json(,{"name":"Run","items":[{"name":"Candy1","x":0,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":60,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":120,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":180,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":240,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":300,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":360,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":420,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":480,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":540,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":600,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":660,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":720,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":780,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":840,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":900,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":960,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"darkGround","x":1050,"y":0,"rotation":0,"background":false}]})json"
    R"json(,{"name":"Spike","items":[{"name":"Candy1","x":0,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":60,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":120,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":180,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":240,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":300,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Spike","x":560,"y":-20,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":380,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":430,"y":-112,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":480,"y":-160,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":530,"y":-186,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":580,"y":-188,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":630,"y":-167,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":680,"y":-123,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":730,"y":-56,"rotation":0,"background":false})json"
    R"json(,{"name":"CandyStar","x":560,"y":-230,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":800,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":860,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":920,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":980,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"darkGround","x":1050,"y":0,"rotation":0,"background":false}]})json"
    R"json(,{"name":"Birds","items":[{"name":"Candy1","x":0,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":60,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":120,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":180,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":240,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":300,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":360,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Bird","x":1100,"y":-55,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":500,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":550,"y":-110,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":600,"y":-160,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":650,"y":-190,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":700,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":750,"y":-190,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":800,"y":-160,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":850,"y":-110,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":900,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":950,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":1010,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":1070,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":1130,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"darkGround","x":1200,"y":0,"rotation":0,"background":false}]})json"
    R"json(,{"name":"Mice","items":[{"name":"Candy1","x":0,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":60,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":120,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":180,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":240,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":300,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Mouse","x":700,"y":0,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":520,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":570,"y":-112,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":620,"y":-160,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":670,"y":-186,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":720,"y":-188,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":770,"y":-167,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":820,"y":-123,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":870,"y":-56,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":940,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":1000,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":1060,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"darkGround","x":1150,"y":0,"rotation":0,"background":false}]})json"
    R"json(,{"name":"Platform","items":[{"name":"Candy1","x":0,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":60,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":120,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":180,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Platform","x":300,"y":-120,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":320,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":380,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":440,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":500,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":560,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"CandyStar","x":620,"y":-240,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":680,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":740,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":800,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":860,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":920,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":980,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"darkGround","x":1050,"y":0,"rotation":0,"background":false}]})json"
    R"json(,{"name":"Spring","items":[{"name":"Candy1","x":0,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":60,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":120,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":180,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":240,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":300,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Springboard","x":400,"y":5,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":430,"y":-60,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":490,"y":-173,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":550,"y":-265,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":610,"y":-335,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":670,"y":-384,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":730,"y":-413,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":790,"y":-420,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":850,"y":-406,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":910,"y":-370,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":970,"y":-314,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":1030,"y":-236,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":1090,"y":-138,"rotation":0,"background":false})json"
    R"json(,{"name":"CandyStar","x":780,"y":-470,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":1180,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":1240,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":1300,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"darkGround","x":1350,"y":0,"rotation":0,"background":false}]})json"
    R"json(,{"name":"Sand","items":[{"name":"Candy1","x":0,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":60,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":120,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":180,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Sand","x":420,"y":-8,"rotation":0,"background":false})json"
    R"json(,{"name":"Sand","x":620,"y":-8,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":300,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":350,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":400,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":450,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":500,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":550,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":600,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":650,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":700,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":750,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":800,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":850,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":910,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":970,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"darkGround","x":1050,"y":0,"rotation":0,"background":false}]})json"
    R"json(,{"name":"Magnet","items":[{"name":"BonusMagneto","x":150,"y":-60,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":250,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":295,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":340,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":385,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":430,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":475,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":520,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":565,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":610,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":655,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":700,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":745,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":790,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":835,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":880,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":925,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":970,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":1015,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":1060,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":300,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":370,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":440,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":510,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":580,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":650,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":720,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":790,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":860,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":930,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":1000,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"CandyStar","x":700,"y":-280,"rotation":0,"background":false})json"
    R"json(,{"name":"darkGround","x":1150,"y":0,"rotation":0,"background":false}]})json"
    R"json(,{"name":"Dino","items":[{"name":"BonusDino","x":150,"y":-60,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":250,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":310,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":370,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":430,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":490,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":550,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":610,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":670,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":730,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":790,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":850,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":910,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":970,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Mouse","x":600,"y":0,"rotation":0,"background":false})json"
    R"json(,{"name":"Bird","x":1300,"y":-55,"rotation":0,"background":false})json"
    R"json(,{"name":"Spike","x":900,"y":-20,"rotation":0,"background":false})json"
    R"json(,{"name":"darkGround","x":1100,"y":0,"rotation":0,"background":false}]})json"
    R"json(,{"name":"Stars","items":[{"name":"Candy1","x":0,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":60,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":120,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":180,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":240,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":300,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"CandyStar","x":450,"y":-150,"rotation":0,"background":false})json"
    R"json(,{"name":"CandyStar","x":650,"y":-200,"rotation":0,"background":false})json"
    R"json(,{"name":"CandyStar","x":850,"y":-150,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy1","x":950,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy2","x":1010,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"Candy3","x":1070,"y":-40,"rotation":0,"background":false})json"
    R"json(,{"name":"darkGround","x":1150,"y":0,"rotation":0,"background":false}]}]})json";
// Each point lists the pieces on offer from its distance on, and each name is that of a piece
// above. The points stand in rising order of distance and Resources::Load keeps the order it
// finds, without sorting. "Start" is listed only at distance 0, so the piece with the help sign
// belongs to the opening alone. The values are all 1, and Load does not carry them over, so
// changing one here has no effect on the tables.
constexpr std::string_view kSpawnPoints =
    R"json({"points":[{"distance":0,"items":[{"name":"Start","value":1}]})json"
    R"json(,{"distance":10,"items":[{"name":"Run","value":1},{"name":"Spike","value":1})json"
    R"json(,{"name":"Magnet","value":1},{"name":"Mice","value":1},{"name":"Stars","value":1}]})json"
    R"json(,{"distance":50,"items":[{"name":"Spike","value":1},{"name":"Birds","value":1})json"
    R"json(,{"name":"Mice","value":1},{"name":"Platform","value":1},{"name":"Spring","value":1})json"
    R"json(,{"name":"Sand","value":1},{"name":"Magnet","value":1},{"name":"Dino","value":1})json"
    R"json(,{"name":"Stars","value":1},{"name":"Run","value":1}]}]})json";

}  // namespace

// The Fields functions tie JSON keys to members and must spell the keys as the built-in documents
// do. The XML loaders further down name their attributes separately, so a renamed field has to be
// changed in both places.
void SettingsItem::Fields(JsonFields& json) { json("type", type)("id", id)("x", x)("y", y)("w", w)("h", h); }
void SettingsData::Fields(JsonFields& json) { json("items", items); }
// Rotation and background travel untouched from the document into the piece's settings; of this
// record only x and y are scaled there.
void LevelItem::Fields(JsonFields& json) {
  json("name", name)("x", x)("y", y)("rotation", rotation)("background", background);
}
void Level::Fields(JsonFields& json) { json("name", name)("items", items); }
// The JSON list is called "levels", which in XML is the name of the root element with one "level"
// child for each piece.
void LevelsData::Fields(JsonFields& json) { json("levels", levels); }
void ChainPointItem::Fields(JsonFields& json) { json("name", name)("value", value); }
void ChainPoint::Fields(JsonFields& json) { json("distance", distance)("items", items); }
// JSON and XML differ in their outer names here: the JSON list is "points", while the XML root is
// "data" with "point" children. The names inside a point are the same in both.
void ChainsData::Fields(JsonFields& json) { json("points", points); }

// The text shows the record as it was read, so sizes and positions appear in pixels and with y
// down, not in the units of the finished tables.
std::string SettingsItem::ToString() const {
  return fmt::format("SettingsItem: {} Id: {} X: {} Y: {} W: {} H: {}", type, id, x, y, w, h);
}
// The flag is written out by hand because fmt would print a bool as "true" or "false" in lower
// case. The capitalised form still reads back through Flag, which ignores case.
std::string LevelItem::ToString() const {
  return fmt::format("Item {} x: {} y: {} rotation: {} background: {}", name, x, y, rotation,
                     background ? "True" : "False");
}
// One heading, then one line for each item in document order, indented by three spaces and with no
// newline at the end. The first item of "Run" gives "   Item Candy1 x: 0 y: -40 rotation: 0
// background: False". A piece without items gives the heading alone.
std::string Level::ToString() const {
  std::string text = "Level: " + name;
  for (const LevelItem& item : items) text += "\n   " + item.ToString();
  return text;
}
std::string ChainPointItem::ToString() const { return fmt::format("ChainPointItem: {} Value: {}", name, value); }
// Laid out like Level::ToString, so the second built-in point starts with "ChainPoint: 10" and
// goes on with "   ChainPointItem: Run Value: 1".
std::string ChainPoint::ToString() const {
  std::string text = fmt::format("ChainPoint: {}", distance);
  for (const ChainPointItem& item : items) text += "\n   " + item.ToString();
  return text;
}

namespace {

// Checks the root's name, case included, and hands the same element back so that a loader can go
// straight on to its children. Without the check, a levels document given to the settings loader
// would have no "item" directly under its root and would pass as an empty but valid list. The
// exception ends in LoadXml, which turns it into a logged failure.
const XmlElement& Root(const XmlElement& root, std::string_view name) {
  if (root.name != name) throw FormatError(fmt::format("the root is <{}>, not <{}>", root.name, name));
  return root;
}

// Returns its own copy, so the records filled from it do not depend on the parsed document. The
// text is not checked: a misspelled type or name passes through as it stands.
std::string Text(const XmlElement& element, std::string_view name) { return element.Attribute(name).Str(); }

/// An absent attribute reads as 0; one that is no number fails the reading.
float Number(const XmlElement& element, std::string_view name) {
  // The String is kept in a local because `digits` is a reference taken from it and is used to the
  // end of the function.
  const String text = element.Attribute(name);
  // An attribute that is present but empty also counts as 0. It has to be caught here, since
  // std::from_chars reports an error for an empty range and the document would be rejected.
  if (text.IsNone() || text.IsEmpty()) return 0;
  const std::string& digits = text.Str();
  float value = 0;
  // std::from_chars ignores the locale, so the decimal sign is a point on every machine. It also
  // skips no leading blanks and takes no leading plus: "-12.5" is read, but " 12" and "+12" are
  // errors.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Both tests are needed. The error code catches text that does not start with a number and
  // values too large for a float, such as "1e99". The end position catches leftovers: "12px"
  // yields 12 without an error, but stops at the "p", two characters in, and so is refused.
  if (error != std::errc() || end != digits.data() + digits.size())
    throw FormatError(fmt::format("the attribute {}=\"{}\" of <{}> is no number", name, digits, element.name));
  return value;
}

// Accepts "true" and "1", "false" and "0", in upper or lower case, and takes empty text as false.
// Other words, "yes" for instance, throw instead of quietly counting as false, and that fails the
// whole document.
bool Flag(const XmlElement& element, std::string_view name) {
  std::string text = Text(element, name);
  // The cast to unsigned char comes first because std::tolower is undefined for negative values,
  // which a plain char can hold for bytes outside ASCII.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text.empty() || text == "false" || text == "0") return false;
  if (text == "true" || text == "1") return true;
  // The message quotes the lowered text, so an attribute written as "Yes" is reported as "yes".
  throw FormatError(fmt::format("the attribute {}=\"{}\" of <{}> is no flag", name, text, element.name));
}

// Shared frame of the three XML loaders: it parses the text, lets `read` build the record and
// turns a std::exception from either step into a log entry and an empty optional. T has to be
// named by the caller, as it appears only in the return type and cannot be deduced; the type of
// `read` is deduced. Reading is all or nothing, because the half-filled record is a local of
// `read` and is lost when an exception leaves it.
template <class T, class Read>
std::optional<T> LoadXml(std::string_view data, Read read) {
  // The return stands inside the try so that faults found while walking the elements, such as a
  // bad number, are handled like faults in the XML itself.
  try {
    // The parsed document lives only for this expression. `read` must therefore copy what it needs
    // and keep no pointer or reference to an element; the loaders below return records made of
    // strings and numbers.
    return read(XmlElement::Parse(data));
  } catch (const std::exception& error) {
    // Only the message is logged, not which of the three documents was being read. The caller
    // learns of the failure from the empty optional, which differs from a well-formed document
    // with no entries: that gives a record with an empty list.
    Log::Error("Exception loading config file: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

// Expects a root called "root" with one "item" for each picture kind. The numbers stay in pixels;
// scaling and the flip of y belong to Resources::Load, so the two kinds of data must not be mixed.
std::optional<SettingsData> SettingsData::Load(std::string_view data) {
  return LoadXml<SettingsData>(data, [](const XmlElement& document) {
    SettingsData out;
    // The braces fill the record by position, so the values must follow the order in which
    // SettingsItem declares its members. Swapping x and w, say, would still compile.
    for (const XmlElement* item : Root(document, "root").Children("item"))
      out.items.push_back({Text(*item, "type"), Text(*item, "id"), Number(*item, "x"), Number(*item, "y"),
                           Number(*item, "w"), Number(*item, "h")});
    // Duplicate ids are kept as separate entries here, because the result is a list; they merge
    // only when a table is keyed by id.
    return out;
  });
}

// Expects a root called "levels", in it a "level" for each piece, and in that the piece's items.
// One bad number or flag in one item discards all the pieces.
std::optional<LevelsData> LevelsData::Load(std::string_view data) {
  return LoadXml<LevelsData>(data, [](const XmlElement& document) {
    LevelsData out;
    for (const XmlElement* level : Root(document, "levels").Children("level")) {
      // The piece is created in the list first and filled in place, which saves copying its items.
      // The reference holds only until the next emplace_back, which may move the list's storage,
      // so it must not be kept beyond this turn of the loop.
      Level& piece = out.levels.emplace_back();
      piece.name = Text(*level, "name");
      for (const XmlElement* item : level->Children("item"))
        piece.items.push_back({Text(*item, "name"), Number(*item, "x"), Number(*item, "y"), Number(*item, "rotation"),
                               Flag(*item, "background")});
    }
    // Pieces and their items keep document order, and a level without items stays in the list as
    // an empty piece.
    return out;
  });
}

// Expects a root called "data" with "point" children, each holding the items that may be chosen
// from its distance on.
std::optional<ChainsData> ChainsData::Load(std::string_view data) {
  return LoadXml<ChainsData>(data, [](const XmlElement& document) {
    ChainsData out;
    for (const XmlElement* point : Root(document, "data").Children("point")) {
      // As with the pieces above, this reference is good only for the current turn of the loop.
      ChainPoint& spawn = out.points.emplace_back();
      // A point without a distance lands at 0, as Number reads an absent attribute, and so stands
      // beside the opening one.
      spawn.distance = Number(*point, "distance");
      for (const XmlElement* item : point->Children("item"))
        spawn.items.push_back({Text(*item, "name"), Number(*item, "value")});
    }
    // The weights are still present in this record; only the step to Resources leaves them out.
    return out;
  });
}

// Builds the finished tables from three JSON texts in the order kinds, pieces, spawn points.
// Unlike the XML loaders it catches nothing, so a failure reaches the caller as an exception and
// no partly built Resources is returned. Names are carried over as they are and not compared
// between the texts, so the caller must pass three that belong together.
Resources Resources::Load(std::string_view settings, std::string_view levels, std::string_view spawnPoints) {
  Resources out;
  const auto kinds = FromJson<SettingsData>(settings);
  const auto pieces = FromJson<LevelsData>(levels);
  const auto points = FromJson<ChainsData>(spawnPoints);
  // Each kind is stored under its id, and a later entry with the same id replaces the earlier one.
  // Only y changes sign, as it is a position; width and height stay positive. "Spike", 60 by 40
  // pixels, becomes 1.8 by 1.2 units. The id is stored in the entry as well as being its key.
  for (const SettingsItem& item : kinds.items)
    out.itemSettings[item.id] = {item.type,       item.x * kScale, item.y * -kScale,
                                 item.w * kScale, item.h * kScale, item.id};
  // Uses find because operator[] would add an empty entry for a missing id and hide its absence.
  // It has to come after the loop that fills the table.
  const auto dark = out.itemSettings.find("darkGround");
  // The pieces mark their ends with this kind, so a set without it is refused at load time and not
  // in the middle of a run.
  if (dark == out.itemSettings.end()) throw Error("the picture kinds have no \"darkGround\"");
  // Placed, but with no picture and so no extent.
  dark->second.movieId.clear();
  // Item positions go through the same conversion as the kinds. The candy of "Start" at x 300, y
  // -40 becomes (9, 1.2), and its end marker at x 1050 becomes 31.5. The marker stays in the list
  // as an ordinary item, so its place can be read like that of the others.
  for (const Level& level : pieces.levels) {
    std::vector<LevelItemSettings> items;
    for (const LevelItem& item : level.items)
      items.push_back({item.name, {item.x * kScale, item.y * -kScale}, item.rotation, item.background});
    // The list can be moved because it is local to this turn of the loop and not used again. Two
    // pieces of the same name do not add up: the later one takes the place of the earlier.
    out.levelSettings[level.name] = std::move(items);
  }
  // Distances are copied without kScale, as they are not in pixels: 50 stays 50, whereas a piece's
  // x of 50 would become 1.5.
  for (const ChainPoint& point : points.points) {
    LevelSet set{point.distance, {}};
    // Only the names are taken. They form a list, so a piece named twice in a point appears twice
    // in its set. The second built-in point gives Run, Spike, Magnet, Mice and Stars, in that
    // order.
    for (const ChainPointItem& item : point.items) set.chains.push_back(item.name);
    out.chainSet.push_back(std::move(set));
  }
  return out;
}

// The tables are built on the first call and then shared, and C++ guarantees that this happens
// once even if several threads arrive together. The object lives until the program ends, which
// suits CandyRun: it holds a plain pointer to its resources and uses these by default. Should Load
// throw, the static stays unset and the next call tries again.
const Resources& Resources::BuiltIn() {
  static const Resources resources = Load(kSettings, kLevels, kSpawnPoints);
  return resources;
}

// These three give the JSON texts as written, in pixels with y down, and not the converted tables.
// The views point to string literals, so they stay valid for the whole program. A caller that has
// only some of its own documents can pass one of these to Load for the rest, provided that the
// names agree.
std::string_view Resources::BuiltInSettings() { return kSettings; }
// Pieces taken from here need a settings text that knows all their picture ids, "darkGround" among
// them.
std::string_view Resources::BuiltInLevels() { return kLevels; }
// Points taken from here need a levels text that has all the pieces they name, from "Start" to
// "Dino".
std::string_view Resources::BuiltInSpawnPoints() { return kSpawnPoints; }

}  // namespace pelluna::SweetDash
