/*
 * Picks the part of a question that belongs to an answer: a variant other than A or B has an empty
 * key and no follow-up, while Result gives ignoreResult for it.
 */
#include "phone/MobileEventChoise.h"

namespace ll {
namespace {

// A lasting object, since the key getters return references.
const std::string kNone;

}  // namespace

const std::string& MobileEventChoise::NameKey(int variant) const {
    return variant == A ? aNameKey : variant == B ? bNameKey : kNone;
}

const std::string& MobileEventChoise::PlayerLineKey(int variant) const {
    return variant == A ? aMessageKey : variant == B ? bMessageKey : kNone;
}

const MobileEventChoise* MobileEventChoise::FollowUp(int variant) const {
    return variant == A ? aChoise.get() : variant == B ? bChoise.get() : nullptr;
}

const MobileEventResult* MobileEventChoise::Result(int variant) const {
    return variant == A ? aResult.get() : variant == B ? bResult.get() : ignoreResult.get();
}

}  // namespace ll
