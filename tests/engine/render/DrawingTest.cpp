/*
 * Draws small scenes on a stage of 40 by 40 pixels and reads colours back, to check order,
 * culling, shaders, effects and uploads. ColorAt draws the scene and gives the colour at a point
 * in world units, ten pixels to the unit with (0, 0) in the middle, while CaptureScreen gives the
 * whole picture. Most scenes overlap shapes in plain colours, so that the colour left at a point
 * tells what was drawn there last. Tests about the cost of drawing look at DrawCount and at
 * Graphics::Statistics, which speak of the latest drawing, so the order of drawing and asking
 * matters.
 */
#include "engine/assets/Resources.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "tests/engine/render/Stage.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

using Drawing = Stage;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

/// Red below, blue above.
Ref<Texture> TwoRows() {
  // Row 0 is the bottom one.
  Picture picture(1, 2, kRed);
  picture.At(0, 1) = kBlue;
  // Without smaller levels or smoothing the two colours do not mix, and a test can compare them
  // exactly.
  return New<Texture>(picture, TextureOptions{.mipmaps = false, .filter = TextureFilter::Nearest});
}

TEST_F(Drawing, ACopyOfTheScreenHoldsWhatItShowsTheRightWayUp) {
  Square("color: ff0000", "position: [0, 1, 0]");
  Square("color: 0000ff", "position: [0, -1, 0]");
  const Picture shown = Graphics::CaptureScreen();
  const Picture copied = Graphics::CopyScreen()->ReadPixels();
  ASSERT_EQ(copied.Width(), shown.Width());
  ASSERT_EQ(copied.Height(), shown.Height());
  // Comparing each pixel catches a copy that is upside down or shifted, even where the two samples
  // below would miss it.
  EXPECT_TRUE(std::ranges::equal(copied.Pixels(), shown.Pixels()));
  EXPECT_EQ(Hex(copied.At(20, 30)), "FF0000");
  EXPECT_EQ(Hex(copied.At(20, 10)), "0000FF");
}

// A window draws every frame, so the screen still holds what it shows: the copy takes that rather than draw it all
// again, unless it is older than the last frame or a camera has drawn on it since.
TEST_F(Drawing, ACopyOfTheScreenTakesTheFrameJustShown) {
  const auto square = Square("color: ff0000")->GetComponent<Renderer>();
  Graphics::DrawFrame();
  RunFrames(1);
  // Changed after the frame was drawn, so red in the copy proves that the shown frame was taken,
  // and the count of 1 that no camera drew again.
  square->GetMaterial()->SetColor(Color::Blue());
  EXPECT_EQ(Hex(Graphics::CopyScreen()->ReadPixels().At(20, 20)), "FF0000");
  EXPECT_EQ(camera->DrawCount(), 1);

  // Two frames on, the last drawn frame is too old, and the copy has to draw the new colour.
  RunFrames(2);
  EXPECT_EQ(Hex(Graphics::CopyScreen()->ReadPixels().At(20, 20)), "0000FF");
  EXPECT_EQ(camera->DrawCount(), 2);

  square->GetMaterial()->SetColor(Color::Green());
  camera->Render();
  EXPECT_EQ(Hex(Graphics::CopyScreen()->ReadPixels().At(20, 20)), "00FF00");
  EXPECT_EQ(camera->DrawCount(), 4) << "drawn by itself, and again whole for the copy";
}

// In the program's first frame no frame before it was shown, so a camera that has drawn on the screen leaves it holding
// no whole one.
TEST_F(Drawing, ACopyOfTheScreenInTheFirstFrameIsDrawnWholeOnceACameraHasDrawnOnIt) {
  // The test means something only in frame 0, where a record of the last shown frame could be
  // mistaken for a real one.
  ASSERT_EQ(Time::FrameCount(), 0);
  Square("color: ff0000");
  Graphics::DrawFrame();
  camera->Render();
  const int drawn = camera->DrawCount();
  Graphics::CopyScreen();
  EXPECT_EQ(camera->DrawCount(), drawn + 1);
}

TEST_F(Drawing, QueueComesBeforeSortingOrderAndThatBeforeDistance) {
  const auto near = Square("color: ff0000, blend: alpha")->GetComponent<Renderer>();
  const auto far = Square("color: 0000ff, blend: alpha", "position: [0, 0, 5]")->GetComponent<Renderer>();
  // Blended things are drawn from back to front, so the near one comes last.
  EXPECT_EQ(ColorAt(0, 0), "FF0000");
  // A higher sortingOrder is drawn later, although the square is farther away.
  far->sortingOrder = 1;
  EXPECT_EQ(ColorAt(0, 0), "0000FF");
  // The lower queue puts it first again, in spite of its higher sortingOrder.
  far->GetMaterial()->SetQueue(2999);
  EXPECT_EQ(ColorAt(0, 0), "FF0000");
}

TEST_F(Drawing, SolidThingsGoFrontToBackAndAGroundUnderTheEyeAfterThem) {
  // Blending without depth writes, so that whatever is drawn last shows: the picture tells the order.
  const auto translucentSolid = [&](const std::string& color, const std::string& more) {
    const auto renderer = Square("color: " + color + ", blend: alpha", more)->GetComponent<Renderer>();
    renderer->GetMaterial()->SetQueue(RenderQueue::kOpaque);
    return renderer;
  };
  const auto near = translucentSolid("00ff00", "position: [0, 0, 5]");
  const auto far = translucentSolid("ff0000", "position: [0, 0, 20]");
  EXPECT_EQ(ColorAt(0, 0), "FF0000");
  // At z = 2 it is nearer than the green square at 5, so it is now drawn first and covered.
  far->Object()->SetPosition({0, 0, 2});
  EXPECT_EQ(ColorAt(0, 0), "00FF00");
  // Taken away, so that the ground and the one square decide the colour between them.
  DestroyNow(near->Object());

  // Its middle lies nearer than the square, but it reaches from behind the eye to far beyond it.
  const auto ground = translucentSolid("0000ff", "scale: [100, 100, 1], rotation: [80, 0, 0]");
  far->Object()->SetPosition({0, 0, 20});
  EXPECT_EQ(ColorAt(0, 0), "0000FF");
  // Facing the eye, the same square lies wholly ahead, and its middle decides.
  ground->Object()->SetRotation(Quaternion::Identity());
  EXPECT_EQ(ColorAt(0, 0), "FF0000");
}

TEST_F(Drawing, APathLaidOnTheGroundShowsWhole) {
  // Both squares lie in one plane, so their depths are almost equal. The path must win at each
  // sampled point and not show in patches.
  Square("color: 0000ff", "scale: [100, 100, 1], rotation: [80, 0, 0]");
  Square("color: ff0000", "scale: [2, 4, 1], rotation: [80, 0, 0]");
  for (float x : {-1.5f, 0.0f, 1.5f}) {
    for (float y : {-0.5f, 0.0f, 0.5f}) EXPECT_EQ(ColorAt(x, y), "FF0000") << x << ", " << y;
  }
}

TEST_F(Drawing, AWindowCutsOnlyTheWallOfItsOwnDepth) {
  Square("color: 0000ff", "position: [0, 0, 5]");
  const auto wall = content.Instantiate("{model: {box: [3, 3, 0.2]}, material: {shader: Wall, color: ff0000}}")
                        ->GetComponent<Renderer>();
  const auto cut = content.Instantiate("{model: quad, material: {shader: WallCut}}")->GetComponent<Renderer>();
  // The wall's shade depends on the light, so it is measured once, beside the window, and compared
  // with later.
  const std::string solid = ColorAt(0.8f, 0.8f);
  ASSERT_TRUE(solid.starts_with("E") || solid.starts_with("F")) << solid;

  // The cut is drawn one queue before its wall and marks the stencil with its number; the wall
  // leaves out pixels that carry its own. At depth 7 these are queues 1992 and 1993.
  for (int depth : {0, 7, 200}) {
    wall->GetMaterial()->SetInt("_StencilDepth", depth);
    wall->GetMaterial()->SetQueue(2000 - depth);
    cut->GetMaterial()->SetInt("_StencilDepth", depth);
    cut->GetMaterial()->SetQueue(1999 - depth);
    EXPECT_EQ(ColorAt(0, 0), "0000FF") << depth;
    EXPECT_EQ(ColorAt(0.8f, 0.8f), solid) << depth;
    // With another number the mark no longer concerns this wall, which closes over the blue
    // square.
    cut->GetMaterial()->SetInt("_StencilDepth", depth + 1);
    EXPECT_EQ(ColorAt(0, 0), solid) << depth;
  }
}

TEST_F(Drawing, RowsKeepTheirOrderThroughDrawingBlittingReadingAndPng) {
  Square("")->GetComponent<Renderer>()->GetMaterial()->SetTexture(TwoRows());
  EXPECT_EQ(ColorAt(0, 0.5f), "0000FF");

  // Nobody draws a frame here: reading makes the camera catch up.
  RunFrames();
  // An eight by eight target puts the seam between the two colours at row 4, so rows 3 and 5 lie
  // on either side of it.
  camera->target = New<RenderTarget>(8, 8);
  ASSERT_EQ(camera->target->ReadPixels().At(4, 3), kRed);
  const auto copy = New<RenderTarget>(8, 8, false);
  // Each of these steps could turn the rows over: drawing into a target, blitting, reading, and
  // writing and reading a PNG.
  Graphics::Blit(camera->target, copy);
  const Picture picture = Picture::Decode(copy->ReadPixels().EncodePng(false));
  EXPECT_EQ(picture.At(4, 3), kRed);
  EXPECT_EQ(picture.At(4, 5), kBlue);
}

TEST_F(Drawing, BlitsThroughAMaterialAndSeesLaterChangesOfATexture) {
  const auto layer = New<Texture>(1, 2, TextureOptions{.mipmaps = false});
  const auto combiner = New<Material>("Combine");
  combiner->SetTexture("_Texture2", layer);
  const auto target = New<RenderTarget>(1, 2, false);
  Graphics::Blit(TwoRows(), target, combiner);
  // The fresh layer lets the blue of the first texture through.
  EXPECT_EQ(target->ReadPixels().At(0, 1), kBlue);

  // The layer has been used for drawing by now, so the change has to reach the driver's copy too.
  // It covers the upper pixel alone, and the lower one stays red.
  layer->SetPixels(Picture(1, 1, {0, 255, 0, 255}), 0, 1);
  Graphics::Blit(TwoRows(), target, combiner);
  EXPECT_EQ(Hex(target->ReadPixels().At(0, 1)), "00FF00");
  EXPECT_EQ(target->ReadPixels().At(0, 0), kRed);
}

TEST_F(Drawing, CamerasStackByDepthAndSeeOnlyTheirLayers) {
  Square("color: ff0000");
  Square("color: 0000ff", "layer: 5, position: [1, 0, 3]");
  // The UI layer is number 5, so its mask is 1 << 5 = 32, the one that the second camera below
  // sees.
  camera->cullingMask = ~Layer::Mask(Layer::kUI);
  EXPECT_EQ(ColorAt(1.5f, 0), "000000");
  const auto second = content.Instantiate(
      "{position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 2, clear: Depth, depth: 1, cullingMask: "
      "32}}");
  // The blue square lies behind the red one, but the second camera clears the depth before it
  // draws, so blue shows. The red beside it stays, as the colours are not cleared.
  EXPECT_EQ(ColorAt(0.5f, 0), "0000FF");
  EXPECT_EQ(ColorAt(-0.5f, 0), "FF0000");
  // Now it draws first, and the main camera paints over what it drew.
  second->GetComponent<Camera>()->depth = -1;
  EXPECT_EQ(ColorAt(0.5f, 0), "FF0000");
}

TEST_F(Drawing, MirroredAndFlattenedThingsAreHarmless) {
  // A negative scale turns the winding round, and the square must not be culled as a back face.
  const auto square = Square("color: ff0000", "scale: [-1, 1, 1]");
  EXPECT_EQ(ColorAt(0, 0), "FF0000");
  // A scale of zero leaves a matrix without an inverse. Nothing shows, and drawing has to get
  // through it.
  square->SetLocalScale({1, 0, 0});
  EXPECT_EQ(ColorAt(0, 0), "000000");
}

TEST_F(Drawing, SpritesShareADrawCallAndHiddenOnesCostNothing) {
  // At one pixel to the unit the sprite is 1 wide and 2 high, with its pivot in the middle.
  const auto sprite = New<Sprite>(TwoRows(), Rect(0, 0, 1, 2), Vector2(0.5f, 0.5f), 1);
  for (int i = 0; i < 50; ++i) {
    const auto object = content.Instantiate("SpriteRenderer: {flipY: true}");
    object->GetComponent<SpriteRenderer>()->sprite = sprite;
    object->SetPosition({static_cast<float>(i), 0, 0});
  }
  EXPECT_EQ(ColorAt(0, 0.5f), "FF0000");
  // The view reaches from -2 to 2. Of the 50 sprites only those at x = 0, 1 and 2 touch it: three
  // sprites with two triangles each are 6, in a single call.
  EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
  EXPECT_EQ(Graphics::Statistics().triangles, 6);
}

TEST_F(Drawing, OwnMaterialsLeaveOtherRenderersAlone) {
  const auto first = Square("color: ff0000", "position: [-1, 0, 0]");
  // The copy starts with the same material, and asking for GetMaterial gives it one of its own.
  const auto second = Instantiate(first, {1, 0, 0}, {})->GetComponent<Renderer>();
  second->GetMaterial()->SetColor(Color::Blue());
  // Asking again must give the same material and not make another.
  EXPECT_EQ(second->GetMaterial(), second->GetMaterial());
  EXPECT_EQ(ColorAt(-1, 0), "FF0000");
  EXPECT_EQ(ColorAt(1, 0), "0000FF");

  // The second material draws the same shape once more, and adding green to blue gives 00FFFF.
  second->SetSharedMaterials(
      {second->GetMaterial(), content.MakeAsset<Material>("{shader: Unlit, color: 00ff00, blend: additive}")});
  EXPECT_EQ(ColorAt(1, 0), "00FFFF");
}

TEST_F(Drawing, BonesAndBlendShapesMoveWhatIsDrawn) {
  // Only the left hand is written down; mirroring makes Hand_R and its square at x = 1.
  const auto body = content.Instantiate(R"(
model:
  bones: {Hip: {}, Hand_L: {parent: Hip, at: [-1, 0, 0], mirror: x}}
  parts: [{quad: 0.5, at: [-1, 0, 0], bone: Hand_L, mirror: x, shapes: {Hide_L: {scale: 0}}}]
material: unlit)");
  const auto renderer = body->GetComponent<SkinnedMeshRenderer>();
  body->FindChild("Hip/Hand_R")->Translate({0, 1, 0});
  EXPECT_EQ(ColorAt(1, 1), "FFFFFF");
  EXPECT_EQ(ColorAt(1, 0), "000000");
  // The square of side 0.5 around (1, 1) ends at 1.25 both ways, so baking follows the moved bone.
  EXPECT_EQ(renderer->Bake().ComputeBounds().Max(), Vector3(1.25f, 1.25f, 0));

  EXPECT_EQ(ColorAt(-1, 0), "FFFFFF");
  // At the full weight of 100 the scale of 0 shrinks the part to a point.
  renderer->SetBlendShapeWeight(renderer->BlendShapeIndex("Hide_L"), 100);
  EXPECT_EQ(ColorAt(-1, 0), "000000");

  // Worn by another skeleton, it shows there although its own object is out of sight.
  renderer->BindBones(content.Instantiate("/Hand_R: {position: [0, -1, 0]}"));
  body->SetPosition({100, 0, 0});
  EXPECT_EQ(ColorAt(0, -1), "FFFFFF");
}

TEST_F(Drawing, ASkinnedModelIsSeenWhereverItOrItsBonesGo) {
  const auto body = content.Instantiate(R"(
position: [100, 0, 0]
model:
  bones: {Hip: {}, Hand_L: {parent: Hip, at: [-1, 0, 0]}}
  parts: [{quad: 0.5, at: [-1, 0, 0], bone: Hand_L}]
material: unlit)");
  const auto renderer = body->GetComponent<SkinnedMeshRenderer>();
  const auto hand = body->FindChild("Hip/Hand_L");
  EXPECT_FALSE(renderer->IsVisible());
  // Asked twice: with nothing moved in between, the second answer must be the same.
  EXPECT_FALSE(renderer->IsVisible());

  // Walking in and out moves every bone with it.
  body->SetPosition({0, 0, 0});
  EXPECT_TRUE(renderer->IsVisible());
  body->SetPosition({0, 100, 0});
  EXPECT_FALSE(renderer->IsVisible());

  // A bone alone, moved by its own parent or by itself.
  const Vector3 rest = hand->LocalPosition();
  // The body stays at y = 100, and the bone alone brings the hand and its square into view.
  body->FindChild("Hip")->SetPosition({0, 0, 0});
  EXPECT_TRUE(renderer->IsVisible());
  body->FindChild("Hip")->SetLocalPosition({0, 0, 0});
  EXPECT_FALSE(renderer->IsVisible());
  hand->SetPosition({1, 0, 0});
  EXPECT_TRUE(renderer->IsVisible());
  // Back at its place of rest the hand is out of sight again, so an earlier yes must not be kept.
  hand->SetLocalPosition(rest);
  EXPECT_FALSE(renderer->IsVisible());

  // Bones of another skeleton, and a mesh that changes.
  const auto other = content.Instantiate("/Hand_L: {position: [0, 1, 0]}");
  renderer->BindBones(other);
  EXPECT_TRUE(renderer->IsVisible());
  renderer->BindBones(body);
  EXPECT_FALSE(renderer->IsVisible());
  MeshData tall = renderer->GetMesh()->Data();
  // The square reaches 0.25 up and down, and 125 after this. From a body at y = 100 that comes
  // down past the middle of the view.
  for (Vector3& position : tall.positions) position.y *= 500;
  renderer->GetMesh()->SetData(tall);
  EXPECT_TRUE(renderer->IsVisible());
}

// Its bounds are those of the shape that is drawn: a blend shape that brings a part from far off into view makes it
// seen, halfway it is still out of sight, and one that shrinks the part to nothing leaves a box of no size.
TEST_F(Drawing, ASkinnedModelIsSeenWhereItsBlendShapesTakeIt) {
  // The part rests at x = 100, and the shape Home moves it back by the same amount.
  const auto body = content.Instantiate(R"(
model:
  bones: {Hip: {}}
  parts: [{quad: 0.5, at: [100, 0, 0], bone: Hip, shapes: {Home: {move: [-100, 0, 0]}, Hide: {scale: 0}}}]
material: unlit)");
  const auto renderer = body->GetComponent<SkinnedMeshRenderer>();
  const int home = renderer->BlendShapeIndex("Home");
  EXPECT_FALSE(renderer->IsVisible());
  renderer->SetBlendShapeWeight(home, 100);
  EXPECT_TRUE(renderer->IsVisible());
  EXPECT_EQ(renderer->WorldBounds().center, Vector3::Zero());
  EXPECT_EQ(ColorAt(0, 0), "FFFFFF");
  // Half the weight gives half the way, 100 - 50 = 50, far outside a view that ends at 2.
  renderer->SetBlendShapeWeight(home, 50);
  EXPECT_FALSE(renderer->IsVisible());
  EXPECT_EQ(renderer->WorldBounds().center, Vector3(50, 0, 0));

  renderer->SetBlendShapeWeight(home, 0);
  EXPECT_EQ(renderer->LocalBounds().Size(), Vector3(0.5f, 0.5f, 0));
  renderer->SetBlendShapeWeight(renderer->BlendShapeIndex("Hide"), 100);
  // The part is the whole model, so shrinking it leaves bounds without any size.
  EXPECT_EQ(renderer->LocalBounds().Size(), Vector3::Zero());
}

TEST_F(Drawing, AGlowLightsItsOutlineAndIsBrightestWhereItFacesTheEye) {
  const auto ball = content.Instantiate("{model: {sphere: 2}, material: {color: ff4040, outline: 40}}");
  const auto material = ball->GetComponent<Renderer>()->GetMaterial();
  // Column 20 is the middle: 1.05 falls in column 30, just outside the ball of radius 1, where
  // only the outline is.
  const auto at = [](float x) { return Graphics::CaptureScreen().At(Math::FloorToInt(20 + x * 10), 20); };
  // Kept as the measure for the glow, and compared again at the end when the glow is off.
  const Color32 darkRim = at(1.05f), plainMiddle = at(0);
  ASSERT_NE(Hex(darkRim), "000000");

  material->SetFloat("_EmissionAmount", 1);
  const Color32 rim = at(1.05f), middle = at(0), edge = at(0.9f);
  // The outline takes the glow's light, still red, instead of shade.
  EXPECT_GT(rim.g, darkRim.g + 80);
  // Red must stay well ahead of green, or the rim would have paled to white.
  EXPECT_GT(rim.r, rim.g + 60);
  // A core that pales towards white, fading to the edges.
  EXPECT_GT(middle.g, plainMiddle.g + 60);
  EXPECT_GT(middle.g, edge.g + 40);

  // Without the glow both places must look exactly as before.
  material->SetFloat("_EmissionAmount", 0);
  EXPECT_EQ(Hex(at(1.05f)), Hex(darkRim));
  EXPECT_EQ(Hex(at(0)), Hex(plainMiddle));
}

TEST_F(Drawing, AGlowSpreadsAHaloThatFadesOutwardsAndGoesWithIt) {
  // No outline here, so that light beyond the ball's edge can come only from the halo.
  const auto ball = content.Instantiate("{model: {sphere: 2}, material: {color: ff4040, outline: 0, _Halo: 5}}");
  const auto material = ball->GetComponent<Renderer>()->GetMaterial();
  const auto at = [](float x) { return Graphics::CaptureScreen().At(Math::FloorToInt(20 + x * 10), 20); };
  EXPECT_EQ(Hex(at(1.25f)), "000000");

  material->SetFloat("_EmissionAmount", 1);
  // Columns 31 and 34: close to the edge and farther out. The halo must be weaker at the second
  // and gone at 1.8.
  const Color32 near = at(1.15f), far = at(1.45f);
  EXPECT_GT(near.r, 40);
  // More red than blue, so the halo has the colour of the ball and is no white haze.
  EXPECT_GT(near.r, near.b + 20);
  EXPECT_GT(near.r, far.r + 20);
  EXPECT_EQ(Hex(at(1.8f)), "000000");

  // A map that shapes the glow, as bulbs on a sign, has no halo around the whole.
  material->SetTexture("_EmissionMap", TwoRows());
  EXPECT_EQ(Hex(at(1.25f)), "000000");
}

TEST_F(Drawing, OutlinesShadowsLinesParticlesAndSkyReachThePicture) {
  const auto ball = content.Instantiate("{model: {sphere: 2}, material: {outline: 400}}");
  // Stretching the ball twelvefold in height must not take away the outline at its side.
  ball->SetLocalScale({1, 12, 1});
  EXPECT_NE(ColorAt(1.05f, 0), "000000");
  ball->GetComponent<Renderer>()->GetMaterial()->SetFloat("_Outline", 0);
  EXPECT_EQ(ColorAt(1.05f, 0), "000000");
  ball->SetActive(false);

  content.Instantiate("LineRenderer: {points: [[-2, 1], [2, 1]], width: 0.4, color: ff0000}");
  EXPECT_EQ(ColorAt(0, 1), "FF0000");
  // With a radius of 0 the particle starts right at the emitter, so its place is known.
  content.Instantiate("{position: [0, -1, 0], ParticleSystem: {sprite: white, size: 0.5, radius: 0, color: 00ff00}}")
      ->Send("Emit", 1);
  EXPECT_EQ(ColorAt(0, -1), "00FF00");
  Square("color: ffffff", "position: [1.5, 0, 0], scale: 0.5");
  // Turned to face the camera, the shadow lies over the white square and darkens it.
  content.Instantiate("{position: [1.5, 0, 0], rotation: [-90, 0, 0], shadow: 0.5}");
  // The colours are compared as text: below "C" means that the red part is under C0, darker than
  // the square's white.
  EXPECT_LT(ColorAt(1.5f, 0), "C");

  content.Instantiate("Environment:");
  const std::string day = ColorAt(-1.5f, 1.8f);
  Environment::Sky()->SetFloat("_Blend", 2);
  // Also a comparison of text, led by the red part: the day's sky must be the brighter one.
  EXPECT_GT(day, ColorAt(-1.5f, 1.8f));
  // The sky must stay behind what was there before it.
  EXPECT_EQ(ColorAt(0, 1), "FF0000");
}

TEST_F(Drawing, ThePetShaderDyesALayerWithAllThirteenTexturesBound) {
  const auto pet = New<Material>("Pelluna/Pelluna_Pet");
  // Each texture the shader declares gets a real one, so that a limit on how many can be bound
  // would show.
  for (const ShaderProperty& property : pet->GetShader()->Source().properties) {
    if (property.kind == ShaderProperty::Kind::Texture) pet->SetTexture(property.name, New<Texture>(1, 1));
  }
  content.Instantiate("model: {quad: 2}")->GetComponent<Renderer>()->SetMaterial(pet);
  // Full white light from all around, so that the dyed colour comes out nearly unshaded.
  Environment::SetAmbient(Color::White());
  pet->SetTexture("_FaceTex", Texture::White());
  pet->SetColor("_face_color1", Color::Blue());
  pet->SetFloat("_faceUseColor", 1);
  EXPECT_EQ(ColorAt(0, 0), "000000") << "a layer waits for its flag";
  pet->SetFloat("is_Face", 1);
  // The last digits are left open for a trace of shading.
  EXPECT_TRUE(ColorAt(0, 0).starts_with("0000F")) << ColorAt(0, 0);
}

TEST_F(Drawing, AnEffectReadsTheScenesDepth) {
  Square("color: ff0000");
  // The far square has the same colour as the near one, so the outline at the near one's edge can
  // be found only in the depth.
  Square("color: ff0000", "position: [0, 0, 500], scale: 2");
  camera->effects = {content.MakeAsset<Material>("{shader: PostProcessing/SobelOutline, _OutlineColor: 0000ff}")};
  // 0.95 is just inside the edge at 1, and the middle has no jump in depth near it.
  EXPECT_EQ(ColorAt(0.95f, 0), "0000FF");
  EXPECT_EQ(ColorAt(0, 0), "FF0000");
}

TEST_F(Drawing, ACameraAskedForItDrawsTheWaySolidSurfacesFace) {
  content.Instantiate("{model: {sphere: 2}, material: {shader: Unlit}}");
  // A blended square, which must not appear in the texture of facings.
  Square("color: ff0000, blend: alpha", "position: [-1.5, -1.5, -1]");
  RunFrames();
  EXPECT_FALSE(camera->DepthNormals());

  // The texture is made when the camera draws with this mode, not when the mode is set, so Render
  // has to follow.
  camera->depthTextureMode = DepthTextureMode::DepthNormals;
  camera->Render();
  ASSERT_TRUE(camera->DepthNormals());
  const Picture facing = camera->DepthNormals()->ReadPixels();
  ASSERT_EQ(facing.Width(), 40);
  const auto at = [&](float x, float y) {
    return facing.At(Math::FloorToInt(20 + x * 10), Math::FloorToInt(20 + y * 10));
  };
  // The middle of the ball faces the camera, along -z; its top turns upwards; around it nothing faces anywhere.
  EXPECT_NEAR(at(0, 0).r, 128, 8);
  EXPECT_NEAR(at(0, 0).g, 128, 8);
  EXPECT_LT(at(0, 0).b, 3);
  EXPECT_GT(at(0, 0.9f).g, 200);
  // An alpha of 0 marks pixels that no solid surface covered.
  EXPECT_EQ(at(1.8f, 1.8f).a, 0);
  EXPECT_EQ(at(-1.8f, -1.8f).a, 0) << "what is not solid is left out";

  camera->depthTextureMode = DepthTextureMode::Depth;
  camera->Render();
  // Going back to plain depth gives the texture up, so an effect cannot read an old one.
  EXPECT_FALSE(camera->DepthNormals());
}

TEST_F(Drawing, TheWaySurfacesFaceKeepsTheWindowsCutInWalls) {
  // The same wall and cut as in the colour test, now in the pass that draws facings: it has to
  // keep to the stencil too.
  content.Instantiate("{model: {box: [3, 3, 0.2]}, material: {shader: Wall, color: ff0000}}");
  content.Instantiate("{model: quad, material: {shader: WallCut}}");
  camera->depthTextureMode = DepthTextureMode::DepthNormals;
  camera->Render();
  const Picture facing = camera->DepthNormals()->ReadPixels();
  EXPECT_EQ(facing.At(20, 20).a, 0) << "seen through the window";
  // Pixel 28 is about 0.8 units from the middle, on the wall but outside the cut.
  EXPECT_EQ(facing.At(28, 28).a, 255);
}

TEST_F(Drawing, AnEffectReadsTheWaySurfacesFace) {
  Square("color: ff0000");
  // This effect looks for edges in the facings and not in the depth.
  camera->effects = {
      content.MakeAsset<Material>("{shader: PostProcessing/SobelOutlineNoDepth, _OutlineColor: 0000ff}")};
  EXPECT_EQ(ColorAt(0.95f, 0), "FF0000") << "without the camera's help every surface seems to face one way";
  // With the facings drawn, the edge between the square and the empty ground is found on the side
  // and at the top.
  camera->depthTextureMode = DepthTextureMode::DepthNormals;
  EXPECT_EQ(ColorAt(0.95f, 0), "0000FF");
  EXPECT_EQ(ColorAt(0, 0.95f), "0000FF");
  EXPECT_EQ(ColorAt(0, 0), "FF0000");
  EXPECT_EQ(ColorAt(1.5f, 0), "000000");
}

// Puts one flat mesh over the scene, made of rectangles in pixels. Add appends one rectangle with
// its own batch, and the batches are drawn in the order of the calls, on which pushing and popping
// a mask depends.
struct Overlay : DrawSource {
  Overlay() { SetShown(true); }
  void CollectOverlay(DrawQueue& queue) override { queue.AddFlat(mesh, {}, 0); }

  void Add(Rect area, Color32 color, FlatBatch batch) {
    // Read before the indices are added, so that the batch begins at its own six.
    batch.firstIndex = static_cast<uint32_t>(mesh.indices.size());
    batch.indexCount = 6;
    // Two triangles over four corners. The number of vertices so far is the base, so the second
    // rectangle gets 4, 5, 6, 4, 6, 7. The indices must go in before the vertices, or the base
    // would be four too high.
    for (uint32_t corner : {0, 1, 2, 0, 2, 3})
      mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()) + corner);
    for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
      mesh.vertices.push_back({Vector3(area.PointAt(corner)), corner, color});
    mesh.batches.push_back(batch);
  }

  FlatMesh mesh;
};

TEST_F(Drawing, FlatBatchesAreClippedAndMasked) {
  Overlay overlay;
  const Rect all{0, 0, 40, 40}, left{0, 0, 20, 40};
  // The left half becomes the mask, and the red that covers the whole stage at depth 1 shows only
  // there. The second left rectangle takes the mask away again.
  overlay.Add(left, {}, {.mask = FlatBatch::Mask::Push});
  overlay.Add(all, kRed, {.maskDepth = 1});
  overlay.Add(left, {}, {.mask = FlatBatch::Mask::Pop});
  // After the pop no mask holds, and the clip alone leaves rows 30 to 39. The point y = 1.5 falls
  // in row 35.
  overlay.Add(all, kBlue, {.clip = Rect(0, 30, 40, 10)});
  EXPECT_EQ(ColorAt(-1, 0), "FF0000");
  EXPECT_EQ(ColorAt(1, 0), "000000");
  EXPECT_EQ(ColorAt(-1, 1.5f), "0000FF");
}

TEST_F(Drawing, EverythingIsUploadedAgainForANewContext) {
  Square("")->GetComponent<Renderer>()->GetMaterial()->SetTexture(TwoRows());
  EXPECT_EQ(ColorAt(0, 0.5f), "0000FF");
  // What the driver held is gone with the context, so the next picture comes out right only if the
  // shape, the shader and the texture are all sent anew.
  Graphics::ReleaseContext();
  EXPECT_EQ(ColorAt(0, 0.5f), "0000FF");
}

TEST_F(Drawing, ADrawnTextureLeavesItsPixelsToTheDriverAndReadsThemBackAlike) {
  // Six pixels that differ in each channel, alpha included, show swapped rows, columns or
  // channels.
  Picture picture(3, 2);
  for (int i = 0; i < 6; ++i)
    picture.Pixels()[i] = {uint8_t(40 * i), uint8_t(255 - i), uint8_t(7 * i), uint8_t(30 + i)};
  const auto texture = New<Texture>(picture, TextureOptions{.mipmaps = false, .filter = TextureFilter::Nearest});
  const auto bytes = [](const Picture& read) {
    return std::vector<Color32>(read.Pixels().begin(), read.Pixels().end());
  };
  EXPECT_TRUE(texture->HoldsPixels()) << "nothing has been drawn yet";

  Square("")->GetComponent<Renderer>()->GetMaterial()->SetTexture(texture);
  // Drawing sends the pixels, after which the texture keeps no copy in memory.
  ColorAt(0, 0);
  EXPECT_FALSE(texture->HoldsPixels());
  EXPECT_EQ(bytes(texture->ReadPixels()), bytes(picture));

  // The pixels have to be fetched back before the context goes, since the driver holds the only
  // copy.
  Graphics::ReleaseContext();
  EXPECT_TRUE(texture->HoldsPixels());
  EXPECT_EQ(bytes(texture->ReadPixels()), bytes(picture));
  // The point lies in the middle column and the upper row, pixel 4: (160, 251, 28), or A0FB1C. The
  // alpha is cut off, as the screen shows the colour alone.
  EXPECT_EQ(ColorAt(0, 0.5f), Hex(picture.At(1, 1)).substr(0, 6));
  EXPECT_FALSE(texture->HoldsPixels());
}

// A frame sends the pixels of textures that nothing has drawn yet, so that the frame in which a window or a room first
// shows them does not wait for them all; one that went before its turn came is left alone.
TEST_F(Drawing, ATextureIsSentAheadOfTheFrameThatFirstDrawsIt) {
  Ref<Texture> gone = New<Texture>(Picture(8, 8, kBlue));
  const auto texture = New<Texture>(Picture(8, 8, kRed), TextureOptions{.mipmaps = false});
  // Dropped while still waiting to be sent, so the queue must not keep it alive or reach for it.
  gone = nullptr;
  // These frames draw nothing that uses the texture, and still its pixels must leave memory.
  ColorAt(0, 0);
  ColorAt(0, 0);
  EXPECT_FALSE(texture->HoldsPixels());

  Square("")->GetComponent<Renderer>()->GetMaterial()->SetTexture(texture);
  EXPECT_EQ(ColorAt(0, 0), "FF0000");
  // This counts what the drawing itself had to send, and the pixels went before.
  EXPECT_EQ(Graphics::Statistics().uploads, 0);

  texture->SetPixels(Picture(8, 8, kBlue));
  EXPECT_EQ(ColorAt(0, 0), "0000FF");
  EXPECT_EQ(Graphics::Statistics().uploads, 0) << "a change is sent ahead too";
}

// Likewise the shape of a mesh: the frame that first draws it, or draws it changed, finds it sent; one that went before
// its turn came is left alone.
TEST_F(Drawing, AMeshIsSentAheadOfTheFrameThatFirstDrawsIt) {
  const auto renderer = Square("color: ff0000")->GetComponent<MeshRenderer>();
  Ref<Mesh> gone = New<Mesh>(renderer->GetMesh()->Data());
  gone = nullptr;
  EXPECT_EQ(ColorAt(0.8f, 0), "FF0000");
  // The square's mesh went out at the start of the frame, before the camera came to need it.
  EXPECT_EQ(Graphics::Statistics().meshUploads, 0);

  MeshData smaller = renderer->GetMesh()->Data();
  // Half the size puts the edge at 0.5, so 0.8 is empty now and 0.3 still red.
  for (Vector3& position : smaller.positions) position *= 0.5f;
  renderer->GetMesh()->SetData(smaller);
  EXPECT_EQ(ColorAt(0.8f, 0), "000000");
  EXPECT_EQ(ColorAt(0.3f, 0), "FF0000");
  EXPECT_EQ(Graphics::Statistics().meshUploads, 0) << "a change is sent ahead too";

  // A camera drawn at once, between frames, has to send a new shape itself.
  renderer->SetMesh(New<Mesh>(smaller));
  // Render goes straight to the camera and skips the sending at the start of a frame, hence the
  // one upload.
  camera->Render();
  EXPECT_EQ(Graphics::Statistics().meshUploads, 1);
}

// A shape that nothing draws, as one that only a collider holds, stays in memory: neither made nor changed is it sent,
// until a renderer takes it.
TEST_F(Drawing, OnlyAMeshThatSomethingDrawsIsSent) {
  const auto square = Square("color: ff0000")->GetComponent<MeshRenderer>();
  // The same shape as the square's, so that the byte counts of the two can be compared later.
  const auto held = New<Mesh>(square->GetMesh()->Data());
  Graphics::DrawFrame();
  EXPECT_EQ(Graphics::Statistics().meshesSentAhead, 1) << "the square's own";
  const size_t squareBytes = Graphics::Statistics().meshBytes;
  EXPECT_GT(squareBytes, 0u);
  // A change must not put a mesh that no renderer holds in line for sending.
  held->SetData(held->Data());
  Graphics::DrawFrame();
  EXPECT_EQ(Graphics::Statistics().meshesSentAhead, 0);
  EXPECT_EQ(Graphics::Statistics().meshBytes, 0u);

  // Now a renderer holds it. The next frame sends it ahead with as many bytes as the square took,
  // and drawing has nothing left to send.
  const auto other = content.Instantiate("{position: [1, 0, 0]}")->AddComponent<MeshRenderer>();
  other->SetMesh(held);
  other->SetSharedMaterial(square->SharedMaterial());
  EXPECT_EQ(ColorAt(1.5f, 0), "FF0000");
  EXPECT_EQ(Graphics::Statistics().meshesSentAhead, 1);
  EXPECT_EQ(Graphics::Statistics().meshBytes, squareBytes);
  EXPECT_EQ(Graphics::Statistics().meshUploads, 0);
}

TEST_F(Drawing, ChangesToADrawnTextureReachItsSmallerLevelsAndItsReadBack) {
  constexpr int kSide = 64;
  // The raw bytes of whole rows in one colour, four to a pixel.
  const auto rows = [](int count, Color32 color) {
    std::vector<Color32> pixels(kSide * count, color);
    return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(pixels.data()),
                                reinterpret_cast<const uint8_t*>(pixels.data() + pixels.size()));
  };
  const auto texture = New<Texture>(Picture(kSide, kSide, kRed));
  // Two pixels wide, so that only the smallest levels are seen.
  Square("", "scale: 0.1")->GetComponent<Renderer>()->GetMaterial()->SetTexture(texture);
  EXPECT_EQ(ColorAt(0, 0), "FF0000");

  // The whole texture turns blue. Seen at a thirty-second of its size, it looks blue only if the
  // smaller levels are made again.
  texture->SetRows(0, rows(kSide, kBlue));
  EXPECT_EQ(ColorAt(0, 0), "0000FF");
  // The upper half, from row 32 on, turns green.
  texture->SetRows(kSide / 2, rows(kSide / 2, {0, 255, 0, 255}));
  texture->SetPixels(Picture(1, 1, kRed), 5, 6);
  // Hangs over the right and the lower edge. Of the four by four pixels only columns 62 and 63 in
  // rows 0 and 1 lie on the texture, and the rest must be cut off without wrapping to the other
  // side.
  texture->SetPixels(Picture(4, 4, kRed), kSide - 2, -2);
  const Picture read = texture->ReadPixels();
  // Row 31 is the last below the green half. The checks that follow look just inside and just
  // outside each change.
  EXPECT_EQ(read.At(0, kSide / 2 - 1), kBlue);
  EXPECT_EQ(Hex(read.At(kSide - 1, kSide / 2)), "00FF00");
  EXPECT_EQ(read.At(5, 6), kRed);
  EXPECT_EQ(read.At(6, 6), kBlue);
  EXPECT_EQ(read.At(kSide - 1, 1), kRed);
  EXPECT_EQ(read.At(kSide - 3, 0), kBlue);
  EXPECT_EQ(read.At(kSide - 1, 2), kBlue);
  // After this drawing the pixels are read back from the driver, which must hold the small changes
  // as well.
  ColorAt(0, 0);
  EXPECT_FALSE(texture->HoldsPixels());
  EXPECT_EQ(texture->ReadPixels().At(5, 6), kRed);
}

TEST_F(Drawing, EveryShaderCompiles) {
  // Check gives the compiler's complaint, and an empty text when there is none.
  for (const char* name : {"Toon", "Unlit", "Flat", "Sky"}) EXPECT_EQ(Shader::Find(name)->Check(), "") << name;
  const std::vector<std::string> paths = Resources::PathsIn("Shaders", typeid(Shader));
  // Without this, a folder that was not found would let the loop pass without a single shader.
  EXPECT_FALSE(paths.empty());
  for (const std::string& path : paths) EXPECT_EQ(Resources::Load<Shader>(path)->Check(), "") << path;
  // A shader that cannot compile proves that Check does report errors.
  EXPECT_NE(content.MakeAsset<Shader>("fragment: return nonsense;")->Check(), "");
}

}  // namespace
}  // namespace pelluna
