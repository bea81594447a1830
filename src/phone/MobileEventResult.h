#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "phone/MobileEventType.h"

namespace ll {

// The money a share of the salaries comes to. A share never moves less than 100 either way, so
// that a poor life still feels the outcome; a question names the same figure its result moves.
int64_t SalaryShare(int64_t sumSalary, float partOfSalary);

// An outcome of a phone event: the contact's reply, the service line and what it does to
// the character.
struct MobileEventResult {
    std::string messageKey;  // the contact's reply
    std::string serviceKey;  // the service line's text; may be empty
    int changeHealth = 0;
    int changeMood = 0;
    // The money is a share of the salaries instead of the fixed changeMoney.
    bool needPartOfSalary = false;
    float partOfSalary = 0.0F;
    float changeMoney = 0.0F;
    MobileEventType mobileEventType = MobileEventType::None;
    // Taken instead with chanceOtherResult percent; never substituted further.
    std::unique_ptr<MobileEventResult> otherResult;
    int chanceOtherResult = 0;

    // The money moved at this sum of salaries.
    int64_t Amount(int64_t sumSalary) const;
};

}  // namespace ll
