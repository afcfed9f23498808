/*
 * Holds the ten built-in levels as data and turns their object texts into word lists. Levels
 * builds the table once, sending each text through Words, and hands out the same array from then
 * on; Pond::CreateCurrentLevel reads it. Within a level the lists are tied by position alone: the
 * word at index i stands at distance i, the points go to the checkpoints in their order of
 * appearance, and the log numbers are taken in pairs, one pair a log. A word added without its
 * distance therefore shifts every later object of that level.
 */
#include "minigames/rainhop/model/Levels.h"

#include <algorithm>
#include <string_view>

namespace pelluna::RainHop {
namespace {

/// A level's objects, written as one text with a space between each two kinds.
std::vector<std::string> Words(std::string_view text) {
  // Keeps the words in the order of the text, since a word's index picks its distance. An empty
  // text gives an empty list.
  std::vector<std::string> words;
  // Each turn moves start itself, past the word just read. With "rock lily" start runs 0, 5, 10:
  // the first turn takes characters 0 to 3, the second 5 to 8, and 10 lies past the size of 9.
  for (size_t start = 0; start < text.size();) {
    // Without a further space find gives npos, which the min turns into the end of the text, so
    // the last word needs no space behind it. Unclamped, end + 1 would wrap round to 0 and the
    // loop would never finish.
    const size_t end = std::min(text.find(' ', start), text.size());
    // Two spaces in a row, or one at the start, make end equal to start, and nothing is stored. An
    // empty entry would use up a distance and push the objects after it off theirs. Each word is
    // copied into its own string, so the list does not depend on text afterwards.
    if (end > start) words.emplace_back(text.substr(start, end - start));
    // After the last word this is size + 1, which still ends the loop because its test is < and
    // not !=.
    start = end + 1;
  }
  return words;
}

}  // namespace

// The table lives until the program ends, so a caller may keep pointers into it, as
// Pond::scorepoints does with a level's points. The index starts at 0, so Level 1 is Levels()[0].
// Indexing checks no range; CreateCurrentLevel turns away ids outside 0 to 9 first.
const std::array<Layout, 10>& Levels() {
  // Built on the first call, once even if threads race for it. Adjacent literals are joined with
  // nothing between them, so a row of words needs its closing space: without it the first break in
  // Level 1 would give "flower1scoreCheckpoint", which still counts as a flower, and the
  // checkpoint would be lost. A worked entry: the ninth word of Level 1 is its first
  // scoreCheckpoint and the ninth distance is 13.41, so it stands at world x 26.82, just past the
  // lily at 26.8, and pays the first points, 50.
  static const std::array<Layout, 10> levels{{
      // Level 1.
      {Words("rock lily lily lily flower lily lily lily scoreCheckpoint lily lily lily lily lily flower flower1 "
             "scoreCheckpoint lily lily lily lily lily lily lily lily lily scoreCheckpoint rock lily lily lily "
             "lily tree0 scoreCheckpoint lily lily lily lily lily lily lily tree0 scoreCheckpoint lily lily lily "
             "lily lily lily scoreCheckpoint lily lily lily flower2 scoreCheckpoint lily lily finishLine "
             "scoreCheckpoint"),
       {0.55f, 2.6f,   3.8f,   5.0f,  7.2f,   8.6f,  9.8f,   13.4f,  13.41f, 14.6f,  15.8f,  17.0f,
        20.6f, 21.8f,  24.0f,  25.0f, 25.01f, 26.6f, 27.8f,  29.0f,  32.6f,  33.8f,  35.0f,  37.4f,
        38.6f, 41.0f,  41.01f, 43.4f, 45.8f,  48.2f, 49.4f,  50.6f,  52.0f,  52.01f, 55.4f,  56.6f,
        60.2f, 61.4f,  62.6f,  68.6f, 69.8f,  71.8f, 71.81f, 78.2f,  79.4f,  80.6f,  86.6f,  87.8f,
        90.2f, 90.21f, 92.6f,  95.0f, 96.2f,  99.0f, 99.01f, 101.0f, 102.2f, 105.0f, 105.01f},
       {50.0f, 100.0f, 50.0f, 50.0f, 50.0f, 50.0f, 100.0f, 100.0f},
       {}},
      // Level 2.
      {Words("rock lily lily lily lily lily scoreCheckpoint lily flower1 scoreCheckpoint lily lily lily "
             "scoreCheckpoint lily lily lily lily lily lily scoreCheckpoint lily lily lily lily flower flower "
             "scoreCheckpoint lily lily lily scoreCheckpoint lily lily lily lily lily scoreCheckpoint lily lily "
             "lily lily scoreCheckpoint lily lily lily lily flower scoreCheckpoint finishLine"),
       {0.55f,  2.6f,   5.0f,  7.4f,   8.6f,  12.2f,  12.21f, 13.4f,  16.2f, 16.21f, 18.2f, 19.4f,  21.8f,
        21.81f, 23.0f,  25.4f, 26.6f,  32.6f, 33.8f,  38.6f,  38.61f, 39.8f, 43.4f,  44.6f, 47.0f,  48.7f,
        50.0f,  50.01f, 53.0f, 54.2f,  56.6f, 56.61f, 60.2f,  61.4f,  65.0f, 66.2f,  71.0f, 71.01f, 73.4f,
        74.6f,  77.0f,  79.4f, 79.41f, 81.8f, 84.2f,  86.6f,  87.8f,  89.6f, 89.61f, 91.0f},
       {55.0f, 100.0f, 55.0f, 55.0f, 100.0f, 55.0f, 55.0f, 55.0f, 100.0f},
       {}},
      // Level 3.
      {Words("rock lily lily lily tree6 lily scoreCheckpoint lily lily tree6 tree4 lily lily tree2 scoreCheckpoint "
             "lily lily lily lily lily flower3 scoreCheckpoint lily lily lily scoreCheckpoint lily lily lily lily "
             "flower scoreCheckpoint lily lily flower2 scoreCheckpoint lily lily tree2 lily lily scoreCheckpoint "
             "log lily lily flower2 scoreCheckpoint lily lily finishLine scoreCheckpoint"),
       {0.55f, 3.8f,   5.0f,   6.2f,  8.6f,  13.4f,  13.41f, 14.6f,  15.8f,  17.0f,  21.8f, 24.2f, 25.4f,
        26.6f, 26.61f, 30.2f,  31.4f, 33.8f, 36.2f,  37.4f,  39.0f,  39.01f, 42.2f,  43.4f, 47.0f, 47.01f,
        48.2f, 49.4f,  51.8f,  54.2f, 55.8f, 55.81f, 56.6f,  59.0f,  63.0f,  63.01f, 65.0f, 66.2f, 67.6f,
        74.6f, 75.8f,  75.81f, 77.2f, 81.8f, 83.0f,  84.7f,  84.71f, 87.8f,  89.0f,  91.6f, 91.61f},
       {60.0f, 60.0f, 100.0f, 60.0f, 60.0f, 100.0f, 60.0f, 100.0f, 100.0f},
       {360.0f, 3.0f}},
      // Level 4.
      {Words("rock rock rock log rock rock scoreCheckpoint log rock tree5 scoreCheckpoint lily rock "
             "scoreCheckpoint flower lily flower lily flower scoreCheckpoint tree0 rock scoreCheckpoint lily rock "
             "rock lily scoreCheckpoint rock flower2 scoreCheckpoint lily lily scoreCheckpoint log rock "
             "scoreCheckpoint log finishLine scoreCheckpoint"),
       {0.55f, 2.6f,  4.0f,   5.6f,  8.2f,  9.6f,   9.61f, 11.2f, 13.8f,  17.0f, 17.01f, 20.8f, 23.6f, 23.61f,
        25.4f, 26.5f, 28.2f,  29.2f, 31.2f, 31.21f, 33.8f, 37.6f, 37.61f, 43.2f, 47.4f,  48.8f, 51.6f, 51.61f,
        57.2f, 60.4f, 60.41f, 62.8f, 68.4f, 68.41f, 70.2f, 74.0f, 74.01f, 75.6f, 82.0f,  82.01f},
       {70.0f, 70.0f, 70.0f, 100.0f, 70.0f, 70.0f, 100.0f, 70.0f, 70.0f, 100.0f},
       {140.0f, 2.0f, 140.0f, 2.0f, 280.0f, 2.0f, 280.0f, 2.0f}},
      // Level 5.
      {Words("rock rock rock tree4 scoreCheckpoint rock tree6 scoreCheckpoint rock tree5 scoreCheckpoint rock rock "
             "log tree2 scoreCheckpoint log rock log rock scoreCheckpoint lily lily tree5 scoreCheckpoint rock "
             "tree6 scoreCheckpoint rock tree4 scoreCheckpoint rock tree2 scoreCheckpoint tree5 scoreCheckpoint "
             "log log log finishLine scoreCheckpoint"),
       {0.55f, 4.0f,   6.8f,   7.2f,  8.41f, 9.6f,   12.8f,  14.01f, 15.2f, 18.4f, 19.61f, 20.8f, 22.2f, 23.8f,
        28.2f, 29.41f, 30.8f,  34.8f, 37.8f, 41.8f,  41.81f, 46.0f,  47.2f, 50.6f, 51.81f, 53.0f, 56.2f, 57.41f,
        58.6f, 61.8f,  63.01f, 64.2f, 67.4f, 68.61f, 73.0f,  74.21f, 77.0f, 78.4f, 82.6f,  87.0f, 87.01f},
       {70.0f, 70.0f, 70.0f, 70.0f, 70.0f, 70.0f, 70.0f, 70.0f, 70.0f, 70.0f, 100.0f},
       {280.0f, 1.0f, 280.0f, 2.0f, 140.0f, 1.0f, 140.0f, 2.0f, 280.0f, 2.0f, 140.0f, 2.0f}},
      // Level 6.
      {Words("rock rock flower flower rock rock rock scoreCheckpoint rock tree6 rock rock tree3 scoreCheckpoint "
             "rock rock rock rock scoreCheckpoint tree5 tree6 rock scoreCheckpoint rock flower1 rock flower3 rock "
             "scoreCheckpoint lily flower flower2 lily flower rock scoreCheckpoint rock rock tree6 scoreCheckpoint "
             "rock lily rock rock scoreCheckpoint rock rock rock rock rock finishLine scoreCheckpoint"),
       {0.55f,  2.6f,  4.55f,  5.55f, 6.8f,  8.2f,   11.0f, 11.01f, 12.4f, 13.8f,  15.2f, 16.6f, 19.4f,
        20.61f, 23.6f, 25.0f,  29.2f, 34.8f, 34.81f, 36.2f, 38.2f,  41.8f, 41.81f, 43.2f, 45.2f, 46.0f,
        48.0f,  48.8f, 48.81f, 50.2f, 52.0f, 53.1f,  54.4f, 56.2f,  57.2f, 57.21f, 60.0f, 62.8f, 64.2f,
        65.41f, 67.0f, 68.4f,  71.2f, 74.0f, 74.01f, 75.4f, 78.2f,  81.0f, 83.8f,  85.2f, 89.0f, 89.01f},
       {75.0f, 75.0f, 75.0f, 75.0f, 200.0f, 200.0f, 75.0f, 75.0f, 200.0f},
       {}},
      // Level 7.
      {Words("rock lily lily lily lily lily log flower3 flower3 flower2 log scoreCheckpoint flower3 flower3 log "
             "scoreCheckpoint flower3 flower3 flower3 lily scoreCheckpoint lily lily lily lily lily log flower2 "
             "log scoreCheckpoint flower2 log scoreCheckpoint flower2 log scoreCheckpoint flower1 flower flower2 "
             "lily scoreCheckpoint lily log log log scoreCheckpoint log log flower flower2 flower1 log "
             "scoreCheckpoint log log log finishLine scoreCheckpoint"),
       {0.55f,  2.6f,  5.0f,   6.2f,  9.8f,  11.0f,  13.6f, 15.2f,  16.2f, 17.4f, 18.4f,  18.41f, 20.0f, 21.0f, 22.0f,
        22.01f, 23.6f, 24.6f,  25.8f, 27.8f, 27.81f, 29.0f, 32.6f,  33.8f, 36.2f, 38.6f,  41.2f,  42.8f, 43.6f, 43.61f,
        45.2f,  46.0f, 46.01f, 47.6f, 48.4f, 48.41f, 50.0f, 51.0f,  52.2f, 54.2f, 54.21f, 55.4f,  56.8f, 59.2f, 61.6f,
        61.61f, 64.0f, 66.4f,  68.2f, 72.1f, 70.15f, 73.4f, 73.41f, 74.6f, 75.8f, 77.2f,  81.0f,  81.01f},
       {75.0f, 75.0f, 75.0f, 75.0f, 75.0f, 75.0f, 75.0f, 75.0f, 200.0f, 200.0f},
       {0.0f,   0.0f, 0.0f,   0.0f, 0.0f,   0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 120.0f, 2.0f,
        120.0f, 1.0f, 120.0f, 2.0f, 120.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 240.0f, 2.0f}},
      // Level 8.
      {Words("rock lily flower lily flower2 rock scoreCheckpoint lily log lily scoreCheckpoint lily lily flower "
             "flower1 lily scoreCheckpoint lily flower lily scoreCheckpoint lily flower lily lily lily "
             "scoreCheckpoint rock lily rock lily scoreCheckpoint tree5 lily scoreCheckpoint lily lily lily "
             "scoreCheckpoint rock finishLine scoreCheckpoint"),
       {0.55f, 2.6f,  4.2f,   5.0f,   7.2f,  8.5f,  8.51f,  9.8f,  11.2f, 15.8f, 15.81f, 20.6f, 21.8f,  24.0f,
        25.0f, 26.6f, 26.61f, 27.8f,  31.6f, 32.6f, 32.61f, 35.0f, 36.6f, 37.4f, 38.6f,  41.0f, 41.01f, 43.4f,
        45.8f, 48.1f, 49.4f,  49.41f, 52.0f, 55.4f, 55.41f, 60.2f, 62.6f, 68.6f, 68.61f, 69.9f, 71.8f,  71.81f},
       {75.0f, 75.0f, 75.0f, 75.0f, 75.0f, 75.0f, 75.0f, 75.0f, 200.0f},
       {360.0f, 2.0f}},
      // Level 9.
      {Words("rock rock rock rock rock rock rock rock rock rock tree0 scoreCheckpoint tree3 tree6 scoreCheckpoint "
             "tree6 tree6 scoreCheckpoint tree1 tree5 scoreCheckpoint tree5 tree5 scoreCheckpoint tree5 tree5 "
             "scoreCheckpoint tree5 tree5 scoreCheckpoint finishLine scoreCheckpoint"),
       {0.55f,  2.6f,   6.8f,  8.2f,   12.4f,  13.8f, 18.0f,  19.4f,  22.2f, 23.6f,  26.8f,
        28.01f, 32.4f,  36.6f, 37.81f, 42.2f,  46.4f, 47.61f, 50.6f,  53.4f, 54.61f, 57.6f,
        63.2f,  64.41f, 66.0f, 68.8f,  70.01f, 74.4f, 78.6f,  79.81f, 84.0f, 84.01f},
       {75.0f, 75.0f, 75.0f, 75.0f, 75.0f, 75.0f, 75.0f, 200.0f},
       {}},
      // Level 10.
      {Words("rock tree1 scoreCheckpoint tree3 scoreCheckpoint log log log log tree1 scoreCheckpoint tree3 "
             "scoreCheckpoint tree0 scoreCheckpoint log log log log tree0 scoreCheckpoint tree5 finishLine "
             "scoreCheckpoint"),
       {0.55f,  5.8f,  7.01f,  11.4f, 12.61f, 15.4f, 18.2f, 21.0f, 23.8f,  26.8f, 28.01f, 31.0f,
        32.21f, 38.0f, 39.21f, 42.0f, 44.8f,  47.6f, 50.4f, 54.8f, 56.01f, 61.8f, 68.0f,  68.01f},
       {75.0f, 75.0f, 200.0f, 75.0f, 75.0f, 200.0f, 200.0f},
       {280.0f, 2.0f, 280.0f, 2.0f, 280.0f, 2.0f, 280.0f, 2.0f, 140.0f, 2.0f, 140.0f, 2.0f, 140.0f, 2.0f, 140.0f,
        2.0f}},
  }};
  // Each logs list holds two numbers for each log of its level, or is empty where there are none:
  // Level 3 has one log and two numbers, Level 7 sixteen logs and 32. A first number of 0 makes a
  // log that keeps still, and Pond also takes 0 for a log whose pair is missing. The distances
  // need not rise throughout: in Level 7 the flower at 72.1 is listed before the one at 70.15.
  return levels;
}

}  // namespace pelluna::RainHop
