#pragma once

namespace game {

// The stored marks of the mega pictures that are not typed preferences: the selection mark of the
// mode-selection screen and the completion mark written when a finished picture is left.
class MegaMarks {
  public:
    // "MegaLeve" + index: the picture is open on the level screens.
    static int Selection(int index);
    static void SetSelection(int index);
    // "IsCompletet" + draw index: keyed by the finished picture's draw index, as stored by earlier
    // versions, so every picture finished with that many parts shares it.
    static int Completion(int drawIndex);
    static void SetCompletion(int drawIndex);
    // A picture counts as finished when its last part is done and the mark of that draw index is set;
    // a picture still in progress never reads another picture's mark.
    static bool IsFinished(int index, int partCount);
};

}  // namespace game
