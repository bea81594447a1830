#pragma once
#include "saves/SaveData.h"

namespace ll {

// A life of the earlier save format in its first layout: no race or sex, and one course.
struct SaveDataOLD : SaveDataCommon {
    int currentStudyIndex = -1;

    static SaveDataOLD FromJson(const RecordJson& json);
    // The same life in the later layout: its one course becomes the first, race and sex are value 0,
    // and a first course experience above 5 is carried over as 9.
    SaveData ToSaveData() const;
};

}  // namespace ll
