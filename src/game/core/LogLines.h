#pragma once

namespace game::LogLines {

// Fixed: log readers and the tests standing in for them match these texts byte for byte (odd spelling
// included); the ones ending in a space or a separator are prefixes the caller appends a value to.

// Loading screen and level loaders.
inline constexpr const char* LoadingComplete = "Complete!!";
inline constexpr const char* LevelObject = "Level object \"";  // + template name, "\""
inline constexpr const char* AsyncLoadCalled = "Async Load called";
inline constexpr const char* LoadHandleCompleted = "async operation handle completed";
inline constexpr const char* LoadHandleFailed = "async operation handle status failed";
inline constexpr const char* FailedToLoad = "Failed To Load";
inline constexpr const char* LoadHandleSucceeded = "async operation handle status succeeded";
inline constexpr const char* AttributionEvent = "AttributionEvent level";  // + level number, ":", token
inline constexpr const char* StartEvent = "StartEvent:Level ";
inline constexpr const char* CompleteEvent = "CompleteEvent:Level ";
inline constexpr const char* RewardedEvent = "RewardedEvent:";  // + network

// Stroke sequence.
inline constexpr const char* LineSetup = "Line Setup";
inline constexpr const char* StepDone = "11";  // one per line card set up, and after each milestone
inline constexpr const char* StartPos = "Start Pos >> ";
inline constexpr const char* EndPos = "End Pos >> ";
inline constexpr const char* LevelCompleted = "Level Completed!!";

// Colouring.
inline constexpr const char* ColouringStep = "1122";  // before and after a group is prepared
inline constexpr const char* NextCard = "Next Card";
inline constexpr const char* NoPaletteForGroup = "Color Holders are less than card index";
inline constexpr const char* StartedColoring = "Stated Coloring";
inline constexpr const char* ColorActive = "ColorActive";

// Kept level progress: "Resumed LEVEL at stroke S of T" or "Resumed LEVEL at group G of H", S and G
// the first one not yet finished; progress that cannot be used is named as dropped.
inline constexpr const char* Resumed = "Resumed ";  // + level, " at ", part, " ", S, " of ", T
inline constexpr const char* ResumedStroke = "stroke";
inline constexpr const char* ResumedGroup = "group";
inline constexpr const char* SavedProgressOf = "Saved progress of ";  // + level, " dropped: ", reason

// Mode selection: the mega offer opened on a picture.
inline constexpr const char* MegaOfferOpened = "Open";

// Decorations.
inline constexpr const char* RotateComplete = "Rotate Complete Callback";
inline constexpr const char* RoutesEnded = "Routes Ended";

// Remote configuration.
inline constexpr const char* EnablingDataCollection = "Enabling data collection.";
inline constexpr const char* SetUserProperties = "Set user properties.";
inline constexpr const char* FetchingData = "Fetching data...";
inline constexpr const char* FetchCanceled = "Fetch canceled.";
inline constexpr const char* FetchFaulted = "Fetch encountered an error.";
inline constexpr const char* FetchCompleted = "Fetch completed successfully!";
inline constexpr const char* FetchThrottled = "Fetch throttled until ";
inline constexpr const char* FetchFailed = "Fetch failed for unknown reason";
inline constexpr const char* FetchPending = "Latest Fetch call still pending.";
inline constexpr const char* RemoteDataReady = "Remote data loaded and ready (last fetch time ";
inline constexpr const char* LevelOrderValue = "levelsnew: ";  // + the served text

// Rewarded adverts.
inline constexpr const char* RewardedLoadingStart = "Rewarded loading start=>";
inline constexpr const char* RewardedLoaded = "RewardedAd Loaded event";
inline constexpr const char* RewardedHidden = "RewardedAd hidden event received";
inline constexpr const char* EarnedReward = "Video event for EarnedReward=>";
inline constexpr const char* RewardedLoadFailed = "Rewarded Failed ToReceive with error code ";
inline constexpr const char* RewardedShowFailed = "RewardedAd FailedToShow with error code ";
inline constexpr const char* FallbackLoading = "Loading the rewarded ad.";
inline constexpr const char* FallbackLoadFailed = "Rewarded ad failed to load an ad with error : ";
inline constexpr const char* FallbackLoaded = "Rewarded ad loaded with response : ";
inline constexpr const char* FallbackPaid = "Rewarded ad paid ";  // + micros, " ", currency, "."

// Consent (errors); each + the value named.
inline constexpr const char* ConsentError = "Consent Error >> ";
inline constexpr const char* ConsentErrorMessage = "Consent Error Message >> ";
inline constexpr const char* ConsentErrorCode = "Consent Error Code >> ";

}  // namespace game::LogLines
