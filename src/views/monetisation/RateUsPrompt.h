#pragma once
#include <vector>

#include "engine/Component.h"

namespace ll {

class Image;
class LocalizatedText;

// The rate-us window: five stars, then thanks for a low mark or the way to the store for a high one.
class RateUsPrompt : public Component {
public:
    Object* FieldGO = nullptr;
    Object* StartGO = nullptr;
    Object* BadGO = nullptr;
    Object* GoodGO = nullptr;
    LocalizatedText* localizatedText = nullptr;
    std::vector<Image*> StarImages;

protected:
    void OnEnable() override;

private:
    void Refresh();
};

// Builds the window over the game's pages.
void BuildRateUsPrompt(Object& overlay);

}  // namespace ll
