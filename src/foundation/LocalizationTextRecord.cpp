/*
 * Picks a record's text by language, returning a reference that lasts only as long as the record.
 */
#include "foundation/LocalizationTextRecord.h"

namespace ll {

const std::string& LocalizationTextRecord::Get(Language language) const {
    // Static, so the reference returned for a value outside the enumeration outlives the call.
    static const std::string empty;
    switch (language) {
        case Language::en: return english;
        case Language::ru: return russian;
    }
    return empty;
}

}  // namespace ll
