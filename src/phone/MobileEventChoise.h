#pragma once
#include <memory>
#include <string>

#include "phone/MobileEventResult.h"

namespace ll {

// A question of a contact with its two answers. An answer leads to a follow-up question or
// to a result; a question left unanswered in time leads to ignoreResult.
struct MobileEventChoise {
    static constexpr int A = 1;
    static constexpr int B = 2;
    static constexpr int Ignored = 3;

    std::string messageKey;
    // When not 0 the question names an amount: this share of the salaries.
    float partOfSalary = 0.0F;
    std::string aNameKey, aMessageKey;
    std::unique_ptr<MobileEventChoise> aChoise;
    std::unique_ptr<MobileEventResult> aResult;
    std::string bNameKey, bMessageKey;
    std::unique_ptr<MobileEventChoise> bChoise;
    std::unique_ptr<MobileEventResult> bResult;
    std::unique_ptr<MobileEventResult> ignoreResult;

    // By variant A or B; an ignored question has no button, line or follow-up.
    const std::string& NameKey(int variant) const;
    const std::string& PlayerLineKey(int variant) const;
    const MobileEventChoise* FollowUp(int variant) const;
    // The outcome of variant A, B or Ignored.
    const MobileEventResult* Result(int variant) const;
};

}  // namespace ll
