/*
 * Reads a life in the first layout through the shared ReadCommon and converts it to SaveData, the
 * one layout that the migration writes from.
 */
#include "saves/SaveDataOLD.h"

namespace ll {

SaveDataOLD SaveDataOLD::FromJson(const RecordJson& json) {
    const record::RecordReader read(json);
    SaveDataOLD data;
    data.ReadCommon(read);
    read("currentStudyIndex", data.currentStudyIndex);
    return data;
}

SaveData SaveDataOLD::ToSaveData() const {
    SaveData data;
    // Assigns the shared base part alone, so race, sex and the second course keep SaveData's
    // defaults.
    static_cast<SaveDataCommon&>(data) = *this;
    data.currentStudyIndex1 = currentStudyIndex;
    if (!data.studyExps.empty() && data.studyExps.front() > 5) data.studyExps.front() = 9;
    return data;
}

}  // namespace ll
