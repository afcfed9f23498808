/*
 * Gathers the game's shared constants and a few static lookups; the struct has no data of its own,
 * so nothing needs to be created to use it. The constants are resource paths, dialog texts, rule
 * names and numbers, all fixed at compile time. The strings are plain char pointers, so == between
 * two of them compares addresses and not text; make one side a std::string or std::string_view to
 * compare the contents. The lookups never fail on an unknown key but return a fallback value.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/math/Color.h"
#include "core/text/Enum.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// Constants and small lookups shared by the whole game.
struct RootConst {
  PELLUNA_ENUM(storeLandingTag, None, AdoptionTable, TokenStore);

  /// The rarity name of an item quality index from 1 to 12; empty for any other.
  static std::string GetItemQualityIndexRarity(int index);
  /// The colour of that rarity; black for any other index.
  static Color GetItemQualityIndexRarityColor(int index);
  // Gives level 1 on mobile and level 3 elsewhere; level 2 is never a default.
  static int DefaultGraphicsQuality(bool mobile) { return mobile ? 1 : 3; }
  /// The name of a store by its object number; the number itself for an unknown store.
  static std::string GetStoreName(int64_t objectNumber);

  // Resource paths of interface sounds.
  static constexpr const char* snd_ItemPickUp = "UI/Sounds/item_pickup";
  static constexpr const char* snd_ItemRemoved = "UI/Sounds/item_removed";
  static constexpr const char* snd_ItemRotate = "UI/Sounds/item_rotate";
  static constexpr const char* snd_ItemEditBar = "UI/Sounds/stretching_sound";
  static constexpr const char* snd_ItemPlace = "UI/Sounds/place_item_down";
  static constexpr const char* snd_AdoptionRandomize = "UI/Sounds/randomize";
  static constexpr const char* snd_AdoptionReveal = "UI/Sounds/room_reveal";
  static constexpr const char* snd_AdoptionSelectPet = "UI/Sounds/select_pet";
  static constexpr const char* snd_clack = "UI/Sounds/single_clack";
  static constexpr const char* snd_eating = "UI/Sounds/eating";
  // This and the next are further eating sounds beside snd_eating; a caller picks among them, as
  // nothing here does.
  static constexpr const char* snd_eating_b = "UI/Sounds/eating_b";
  static constexpr const char* snd_eating_c = "UI/Sounds/eating_c";
  static constexpr const char* snd_BreedingSelectPet = "UI/Sounds/select_pet_breeding";
  static constexpr const char* snd_Jump = "UI/Sounds/jump";
  static constexpr const char* snd_CameraMoves = "UI/Sounds/camera_scales_in";
  // The five dings run from 1 to 5 in the names but from a to e in the paths, so ding 3 is
  // prize_c.
  static constexpr const char* snd_rarityDing1 = "UI/Sounds/prize_a";
  static constexpr const char* snd_rarityDing2 = "UI/Sounds/prize_b";
  static constexpr const char* snd_rarityDing3 = "UI/Sounds/prize_c";
  static constexpr const char* snd_rarityDing4 = "UI/Sounds/prize_d";
  static constexpr const char* snd_rarityDing5 = "UI/Sounds/prize_e";
  static constexpr const char* snd_petReveal = "UI/Sounds/pet_reveal";
  // The path names the login, but the constant is general: replacing the sound file changes every
  // place that plays snd_failSound. The same holds for snd_successSound.
  static constexpr const char* snd_failSound = "UI/Sounds/login_error";
  static constexpr const char* snd_successSound = "UI/Sounds/login_success";
  static constexpr const char* snd_ShowcaseBounceIn = "UI/Sounds/showcase_pet_bounces_on";
  static constexpr const char* snd_ShowcaseBounceOut = "UI/Sounds/showcase_pet_bounces_off";
  static constexpr const char* snd_ClickNPC = "UI/Sounds/click_on_NPC";
  // Plays the same file as snd_ClickNPC. The separate name lets one be changed here without
  // touching the other.
  static constexpr const char* snd_InteractableClick = "UI/Sounds/click_on_NPC";
  static constexpr const char* snd_PanIn = "UI/Sounds/pan_in_NPC";
  static constexpr const char* snd_PanOut = "UI/Sounds/pan_out_NPC";
  static constexpr const char* snd_ChallengeComplete = "UI/Sounds/challenge_complete";
  static constexpr const char* snd_ChallengeProgress = "UI/Sounds/challenge_progress";
  static constexpr const char* snd_OpenChallengeWindow = "UI/Sounds/open_challenge_window";
  // Shares its file with snd_ChallengeProgress, so a new recording at that path is heard in both
  // places.
  static constexpr const char* snd_DailyRewardSplash = "UI/Sounds/challenge_progress";
  // Shares its file with snd_OpenChallengeWindow.
  static constexpr const char* snd_AddedToDock = "UI/Sounds/open_challenge_window";
  static constexpr const char* snd_IconsSlideIn = "UI/Sounds/icons_slide_in";
  static constexpr const char* snd_ZmartOpen = "UI/Sounds/zmart_pop_in";
  static constexpr const char* snd_mobileFliesDown = "UI/Sounds/mobile_flies_down";
  static constexpr const char* snd_mobileFliesUp = "UI/Sounds/mobile_flies_up";
  static constexpr const char* snd_teddyBearFalls = "UI/Sounds/teddy_bear_falls";
  static constexpr const char* snd_wipeWithCloth = "UI/Sounds/wipe_with_cloth";
  static constexpr const char* snd_wipeWithClothComplete = "UI/Sounds/wipe_up_complete";
  static constexpr const char* snd_babyHappinessMeterLowers = "UI/Sounds/baby_happiness_meter_lowers";
  static constexpr const char* snd_babyHappinessMeterRise = "UI/Sounds/baby_happiness_meter_rise";
  static constexpr const char* snd_babyGrowthMeterRise = "UI/Sounds/baby_growth_meter_rise";
  static constexpr const char* snd_breakRock = "UI/Sounds/break_rock";
  static constexpr const char* snd_collectItem = "UI/Sounds/collect_item";
  // This path and the three after it lie in subfolders of UI/Sounds, unlike those above.
  static constexpr const char* snd_hit = "UI/Sounds/BloomRush/hit";
  static constexpr const char* snd_miss = "UI/Sounds/BloomRush/miss";
  static constexpr const char* snd_awardWindow = "UI/Sounds/Awarding/prize_window";
  static constexpr const char* snd_tropyWindow = "UI/Sounds/Awarding/trophy_window";

  // Dialog texts. Those that begin with a blank follow a player's name.
  static constexpr const char* msg_ButtonOk = "Okay";
  static constexpr const char* msg_ButtonYes = "Yes";
  static constexpr const char* msg_ButtonNo = "No";
  static constexpr const char* msg_TitleError = "Oh Dear...";
  static constexpr const char* msg_TitleInfo = "Oh Hey...";
  static constexpr const char* msg_Error = "Terribly sorry, something's gone awry.";
  // One text covers both cases, so the player is not told which of the two was wrong.
  static constexpr const char* msg_LoginFailed = "Wrong Username or Password!";
  static constexpr const char* msg_FriendSearchFailed = "Nobody here by that name. Give'er another go.";
  static constexpr const char* msg_FriendAddedAgain =
      "You have already asked that user to be your friend. Check your list of friends in the Friend Center.";
  // The 8 is written into the text and does not follow limit_PendingFriendsCount; change the two
  // together.
  static constexpr const char* msg_AtPendingFriendsLimit =
      "You have already asked 8 people to be your friend. You can remove some pending requests using your Friend "
      "Center.";
  static constexpr const char* msg_FriendRequestExpired = "";
  static constexpr const char* msg_FriendRequestSent = "Friend request sent!";
  // Ends in a colon and a blank, so the place of the image can be appended directly. The mobile
  // texts below are complete as they stand.
  static constexpr const char* msg_ScreenshotSuccess = "You can find your image here: ";
  static constexpr const char* msg_MobileScreenshotSuccess = "Success! Check your device's gallery for your image.";
  static constexpr const char* msg_MobileScreenshotFailed =
      "Unable to save this image. Please use your device's screenshot feature.";
  static constexpr const char* msg_Trade_RemoveItemError =
      "This item is already selected for trade and cannot be removed from your Trading Binder.";
  static constexpr const char* msg_Trade_SelectItemError = "This item was removed from the Trading Binder.";
  static constexpr const char* msg_Trade_TradeValidationError = "There was an unknown error during this trade.";
  // Ends in a question, so the dialog that shows it has to offer a choice and not just an Okay
  // button.
  static constexpr const char* msg_Trade_AddingContainerItem =
      "This item has other items inside. They will be returned to your dock if you add this to your Trading Binder. "
      "Are you sure?";
  static constexpr const char* msg_Trade_MissingCatalog = "The Trading Binder you tried to visualize is missing.";
  // The leading blank separates the name from the text: "Pat" gives "Pat is no longer online. Try
  // trading again later." Without it the two would run together.
  static constexpr const char* msg_Trade_OtherDisconnected = " is no longer online. Try trading again later.";
  // The counterpart for the player's own connection. It is a full sentence and takes no name in
  // front.
  static constexpr const char* msg_Trade_Disconnected = "You are no longer online. Try trading again later.";
  static constexpr const char* msg_Trade_OtherLeft = " has left the trade.";
  static constexpr const char* msg_Trade_RequestRejectedGeneric = "The trade request didn't go through.";
  static constexpr const char* msg_Trade_RequestRejected = " does not want to trade right now.";
  static constexpr const char* msg_Trade_NoItemsTradeAttempt =
      "Please add items to your Trading Binder before trading.";
  static constexpr const char* msg_Trade_PreviousNotExpired = "Previous trading request has not expired yet.";
  // Has no full stop, unlike the other texts that follow a name.
  static constexpr const char* msg_Trade_HasPicked = " has picked";
  static constexpr const char* msg_Trade_EditBinderConfirmError =
      "Something unexpected happened, please try again later.";

  // Names in the rule trees and attributes that the servers send.
  static constexpr const char* rule_Harvest = "Harvest";
  // The value is what has to match the servers' data, so it must keep its exact spelling and case,
  // as must the others in this group. The constant's own name can change freely.
  static constexpr const char* rule_gamePlay = "Game.Play";
  static constexpr const char* rule_Purchase = "Purchase";
  static constexpr const char* rule_maxGamePlays = "Game.MaxPlays";
  static constexpr const char* rule_Collectable = "Collectable";
  static constexpr const char* rule_totalGamePlays = "Game.TotalPlays";
  static constexpr const char* rule_Redeemable = "Redeemable";
  static constexpr const char* rule_gamePointRatio = "Game.PointRatio";
  static constexpr const char* rule_SharedCollectable = "Shared.Collectable";
  static constexpr const char* rule_gameGameMultiPlay = "Game.MultiPlay";
  // The value of rule_SharedCollectable with ".Counter" added, as rule_CollectableCounter is to
  // rule_Collectable. Each is written out in full, so a change to one does not reach the other.
  static constexpr const char* rule_SharedCollectableCounter = "Shared.Collectable.Counter";
  static constexpr const char* rule_gameTopScore = "Game.TopScore";
  static constexpr const char* rule_Stage = "Stage";
  static constexpr const char* rule_gameGoodScore = "Game.GoodScore";
  // The value is "Material", not the word in the constant's name; search the data for the value.
  static constexpr const char* rule_Contributor = "Material";
  static constexpr const char* rule_gameChallengeScore = "Game.ChallengeScore";
  static constexpr const char* rule_CollectableCounter = "Collectable.Counter";
  static constexpr const char* rule_gameSeed = "Game.Seed";
  static constexpr const char* rule_Spawn = "Spawn";
  static constexpr const char* rule_AnyAction = "@Action:*";
  // Here too name and value differ: the constant tells the effect on display, the value speaks of
  // the dock.
  static constexpr const char* award_DoNotDisplay = "AwardDirectToDock";
  static constexpr const char* award_ForceDisplay = "AwardForceDisplay";
  static constexpr const char* attribute_seasonExclusive = "SeasonExclusive";
  static constexpr const char* effects_categroy_name = "Effects";
  // One single name despite its dots, colons and @ signs; it has to be kept whole, character for
  // character.
  static constexpr const char* rule_Hour = "System.Second@Stateful:Session@Evaluate:ModifiedTime.Timepart.Hour";
  static constexpr const char* icon_image_group = "Icon";
  static constexpr const char* TutorialAnalyticsTag = "UpdatedPlayerTutorial";

  // Limits, prices, times and packed ids.
  static constexpr int limit_PendingFriendsCount = 8;
  static constexpr int slot_effects = 99;
  static constexpr int cursor_size = 32;
  static constexpr int breeding_cost = 80;
  static constexpr int daycareCost = 250;
  // 480 minutes are 8 hours.
  static constexpr int minutesInDaycare = 480;
  // A sixtieth of the normal stay, so each hour of it shrinks to one minute: 480 / 60 = 8.
  static constexpr int minutesInDaycareQaAccount = 8;
  // A uint8_t is a character type to iostreams, so convert it to int before streaming it. In
  // arithmetic and comparisons it is promoted to int by itself.
  static constexpr uint8_t bonusGrowthThreshold = 15;
  static constexpr int smartPetProductType = 1;
  // The packed form that PlxOID::ToLong gives. Unpacked with PlxOID(int64_t), it is class 4, type
  // 16, server 0 and number 9229096.
  static constexpr int64_t arcade_zone_ID = 292733975788311336;
  // Unpacks to class 4, type 16, server 0 and number 9220084, so it differs from the arcade's id
  // only in the number.
  static constexpr int64_t adoption_zone_ID = 292733975788302324;
  // Unpacks to class 4, type 20, server 0 and number 9269565. That is the same id as zap_game_OID,
  // whose ToLong() equals this value, so the two have to change together.
  static constexpr int64_t zap_zone_ID = 293859875695194429;
  // Built at compile time from its parts, in the order class, type, server, number.
  static constexpr PlxOID zap_game_OID{4, 20, 0, 9269565};
};

}  // namespace pelluna
