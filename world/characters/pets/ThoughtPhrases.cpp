/*
 * Holds a fixed table of phrases and chances and hands out its parts by thought. The number behind
 * a Thought is the index into the table, so the order of the rows must match that of the
 * enumeration. Both lookups share one table and one range check, and a number outside it gets an
 * empty answer instead of an error. Nothing here picks a phrase, rolls the chance or fills in
 * [nick_name]; callers get the raw data.
 */
#include "world/characters/pets/ThoughtBubble.h"

// What the pet may say, and how often, for each kind of thought.

namespace pelluna {
namespace {

struct Kind {
  // The rows use 0 to 100. The value is returned as it stands.
  int chance;
  // May be empty even where the chance is 100, as for a custom thought, so test the list before
  // picking from it.
  List<String> phrases;
};

// Rows count from 0: the welcome for a player who is back is the tenth row, so it belongs to the
// thought numbered 9. A row put in the middle shifts those after it to other thoughts. One row too
// many fails to compile, but one too few leaves the last with chance 0 and no phrases.
const std::array<Kind, 25>& Kinds() {
  static const std::array<Kind, 25> kinds = {{
      {0, {}},  // None
      {50,
       {"I’m feeling great today!", "You’re a great friend, [nick_name].", "Life is good!", "I love our home.",
        "Everything is just right today.", "I feel like I could hop to the moon!"}},
      {50,
       {"Thanks for taking care of me.", "I’m having a nice day.", "You’re the best, [nick_name].",
        "I feel pretty good.", "What shall we do next?", "It’s a lovely day, isn’t it?", "I like being with you."}},
      {50,
       {"How about something to eat?", "My tummy is rumbling a little.", "A snack would be nice…",
        "Is it time to eat yet?"}},
      {50,
       {"I could use some fun.", "Can we play a game?", "I’m a little bored…", "Let’s do something fun!",
        "Could we go somewhere new?"}},
      {50,
       {"I’m soooo hungry.", "Please give me something to eat, [nick_name].", "My tummy is really empty!",
        "Food… I need food…", "I could eat a whole cake!"}},
      {50,
       {"Some exercise would get my energy back.", "I’m feeling a bit sleepy.", "I need to stretch my legs.",
        "A little workout would wake me up."}},
      {50,
       {"Can we please have some fun now?", "I’m really bored…", "Nobody wants to play with me…", "I miss having fun.",
        "Please, let’s play something!", "I’m feeling sad today."}},
      {50, {"I need a nap to get my energy back.", "I’m so tired I can hardly stand…", "I can’t keep my eyes open…"}},
      {100,
       {"Yeah, you’re back!", "[nick_name]! So good to see you!", "Hello [nick_name]!", "I missed you!",
        "Welcome home!", "You came back!", "I was waiting for you!", "Hooray, you’re here!",
        "Where did you go? I missed you.", "It’s so nice to see you again.", "Let’s have fun today!"}},
      {100,
       {"Great new high score, [nick_name]!", "You did it! You beat your best score!", "That’s a new record!",
        "Wow, your best score ever!", "You’re a champion!", "Nobody plays like you!"}},
      {80,
       {"Great game!", "That was fun!", "Nice playing!", "You’re really good at that!", "Let’s play again!",
        "What a game!"}},
      {100, {"Yes! That’s what I wanted!", "The top prize! Hooray!", "We won the best prize!"}},
      {50, {"That was a refreshing swim!", "Splish splash!", "I love the water!", "Swimming is the best!"}},
      {50, {"Oh yeah. Feeling energized!", "That was a good workout!", "I feel so strong!", "Let’s do that again!"}},
      {50, {"That was a relief.", "Much better now.", "Ahhh…", "Phew!", "I feel lighter now."}},
      {60, {"All clean!", "Squeaky clean!", "I smell so nice now.", "Bubbles are fun!"}},
      {30, {"Mmm! Good eats!", "Yummy!", "That was delicious!", "Thank you for the food!", "Tasty!", "My favourite!"}},
      {80, {"No thanks. I’m full!", "I couldn’t eat another bite.", "Maybe later…", "My tummy is too full!"}},
      {90,
       {"Woo hoo! Thank you!", "Wow, look at that!", "What a great buy!", "You’re so generous!",
        "I love shopping with you!", "That’s amazing!"}},
      {100,
       {"Ooo… that’s a great item!", "Oh, [nick_name]! I love it!", "That’s so special!", "How fancy!",
        "I can’t believe it’s ours!", "That’s the best thing ever!"}},
      {60,
       {"I’m looking good!", "How do I look?", "I love my new look!", "So stylish!", "This suits me!",
        "Fashion pet, coming through!", "Thanks for dressing me up!"}},
      {100,
       {"Thank you for adopting me, [nick_name]. It's going to be so fun to part of your family.",
        "I'm so happy to be your pet, [nick_name]!", "Let's be best friends forever!",
        "I can't wait to see our new home!"}},
      {100, {}},  // CustomThought: the text that comes with it
      {100,
       {"Growth Moment! Let’s help the baby.", "The baby is growing! Let’s help.",
        "It’s a Growth Moment! Time to care for the baby."}},
  }};
  return kinds;
}

}  // namespace

const List<String>& ThoughtBubble::Phrases(Thought thought) {
  // Static because a reference to it is returned, which must outlive the call.
  static const List<String> none;
  const int kind = static_cast<int>(thought);
  // With 25 rows, 24 still finds the last one, while 25 or -1 yields the empty list.
  return kind >= 0 && kind < static_cast<int>(Kinds().size()) ? Kinds()[kind].phrases : none;
}

// An unknown number gives 0, just as the first row does.
int ThoughtBubble::ChanceOf(Thought thought) {
  const int kind = static_cast<int>(thought);
  return kind >= 0 && kind < static_cast<int>(Kinds().size()) ? Kinds()[kind].chance : 0;
}

}  // namespace pelluna
