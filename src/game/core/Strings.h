/*
 * Declares the text keys and the lookup that turns a key into the text for a language. Callers
 * pass a TextKeys constant, or a flag picture's name, to Get, or to Format when the text has a
 * value to fill in. A misspelt constant fails to compile, while a misspelt literal key only shows
 * up at run time as a logged miss.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/core/Accessibility.h"

namespace game {

// The keys of every text shown on a screen. A flag's country name is keyed by its picture's name.
namespace TextKeys {
// Its text ends in a space in both tables, "Level " in English, so a number can be appended
// directly.
inline constexpr const char* Level = "level";
inline constexpr const char* HoldToDraw = "hold-to-draw";
inline constexpr const char* WellDone = "well-done";
inline constexpr const char* NextLevel = "next-level";
inline constexpr const char* Settings = "settings";
inline constexpr const char* Music = "music";
inline constexpr const char* Sound = "sound";
inline constexpr const char* Vibration = "vibration";
// Each table holds its own language's name here, so the text tells which language is in force.
inline constexpr const char* LanguageName = "language-name";
inline constexpr const char* ColourMarks = "colour-marks";
inline constexpr const char* ReducedMotion = "reduced-motion";
inline constexpr const char* Privacy = "privacy";
inline constexpr const char* ChooseMarker = "choose-marker";
inline constexpr const char* Loading = "loading";
inline constexpr const char* RateTitle = "rate-title";
inline constexpr const char* RateSubtitle = "rate-subtitle";
inline constexpr const char* NoThanks = "no-thanks";
inline constexpr const char* RateThanks = "rate-thanks";
inline constexpr const char* WatchVideo = "watch-video";
inline constexpr const char* NoVideo = "no-video";
inline constexpr const char* FlagLevels = "flag-levels";
inline constexpr const char* FlagInvitation = "flag-invitation";
inline constexpr const char* Okay = "okay";
inline constexpr const char* Flags = "flags";
inline constexpr const char* Magic = "magic";
inline constexpr const char* MagicPictures = "magic-pictures";
inline constexpr const char* MagicHint = "magic-hint";
inline constexpr const char* MagicInvitation = "magic-invitation";
// A prefix with a trailing space, "Mega " in English, unlike Mega below, which stands alone.
inline constexpr const char* MegaPicture = "mega-picture";
inline constexpr const char* MegaPictures = "mega-pictures";
inline constexpr const char* Mega = "mega";
inline constexpr const char* MegaInvitation = "mega-invitation";
inline constexpr const char* StartColouring = "start-colouring";
inline constexpr const char* MagicOffer = "magic-offer";
inline constexpr const char* TakeALook = "take-a-look";
inline constexpr const char* UnlockWithAdvert = "unlock-with-advert";
inline constexpr const char* UnsavedProgress = "unsaved-progress";
inline constexpr const char* UnloadedPicture = "unloaded-picture";
inline constexpr const char* Title = "title";
inline constexpr const char* Tagline = "tagline";
// Kept apart from Loading: the English texts differ in their dots, three full stops here against a
// single ellipsis character there.
inline constexpr const char* StartingUp = "starting-up";
// The local stand-ins for the advert and consent forms; "{}" is filled in where it stands.
inline constexpr const char* AdvertBadge = "advert-badge";
inline constexpr const char* AdvertTitle = "advert-title";
// Meant for Format; Get would return the text with its "{}" still in it.
inline constexpr const char* AdvertFrom = "advert-from";
inline constexpr const char* AdvertMuted = "advert-muted";
inline constexpr const char* AdvertSound = "advert-sound";
// Goes through Format too; the unit is already in the text, so the value is the bare number.
inline constexpr const char* AdvertEndsIn = "advert-ends-in";
inline constexpr const char* AdvertRewarded = "advert-rewarded";
inline constexpr const char* ConsentTitle = "consent-title";
inline constexpr const char* ConsentMessage = "consent-message";
inline constexpr const char* Agree = "agree";
inline constexpr const char* Decline = "decline";
inline constexpr const char* MyPictures = "my-pictures";
// Chinese uses the same words as for MyPictures, but English has the shorter "Album", so the two
// keys cannot be merged.
inline constexpr const char* MyPicturesOpener = "my-pictures-opener";
inline constexpr const char* NoPicturesYet = "no-pictures-yet";
inline constexpr const char* Save = "save";
inline constexpr const char* ColourAgain = "colour-again";
inline constexpr const char* Watch = "watch";
inline constexpr const char* SaveVideo = "save-video";
inline constexpr const char* SavedTo = "saved-to";
inline constexpr const char* VideoSavedTo = "video-saved-to";
inline constexpr const char* SavingVideo = "saving-video";
// The text ends in a colon, with a space after it in English, so the reason can follow.
inline constexpr const char* NotSaved = "not-saved";
inline constexpr const char* CannotWatch = "cannot-watch";
}  // namespace TextKeys

// One string table per language. Chinese holds the texts the game has always shown.
class Strings {
  public:
    using Table = std::map<std::string_view, std::string_view>;

    // The text of key in the player's language; a missing key is logged and shown as the key itself.
    static std::string Get(std::string_view key);
    // Uses the given language whatever the player chose, with the same logging and fallback.
    static std::string Get(std::string_view key, Language language);
    // The text of key with its "{}" replaced by value.
    static std::string Format(std::string_view key, std::string_view value);
    static bool Has(std::string_view key);
    // Hands out the table itself, so a caller can go through every key of a language.
    static const Table& Of(Language language);
};

}  // namespace game
