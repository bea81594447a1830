#pragma once
#include <string>

#include "engine/Singleton.h"
#include "engine/Sequence.h"

namespace ll {

class Image;
class Label;
class Object;

// The passage between the menu and the game: a fade to black with loading dots, the load,
// a fade back in, and the game clock held while the new game screen is revealed.
// Survives scene loads; the first one created is kept, any later one destroys itself.
class SceneChangeManager : public Singleton<SceneChangeManager> {
public:
    static constexpr const char* TypeName = "SceneChangeManager";

    // Scene objects of the overlay.
    Object* overlay = nullptr;
    Object* loading = nullptr;
    Label* dots = nullptr;
    Image* blind = nullptr;
    float timeBlind = 0.3F;
    float pointDelay = 0.3F;
    float debugTime = 0.4F;
    float dt = 0.015F;

    static void OpenGame();
    static void OpenMenuMain();
    static void OpenMenuEpitaph(bool isWin);
    static bool IsBlindingNow();
    static bool IsDeBlindingNow();
    static bool IsLoadingNow() { return IsBlindingNow() || IsDeBlindingNow(); }

protected:
    void OnSetMeInstance() override;
    void OnFindOtherInstance() override;

private:
    void Open(const std::string& scene);
    Sequence Opening(std::string scene);
    Sequence Blinding(float from, float to);
    Sequence Dots();
    void StartFade(bool blinding);

    int opening_ = 0;
    int blinding_ = 0;
    int deBlinding_ = 0;
    int dots_ = 0;
};

}  // namespace ll
