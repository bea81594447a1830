/*
 * Lays out and drives the screen where a new life gets its race and sex. LoadGrid starts a
 * sequence that makes six face buttons; a tap on one runs Choose, which stores the pair and
 * redraws both previews, then Highlight, which moves the mark. Start makes a first choice without
 * waiting for the grid, so the previews are filled before any face exists. ProcessNext and
 * ProcessBack move between the face step and the naming step.
 */
#include "views/saves/CharacterCreationController.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "shell/SpriteImage.h"
#include "views/saves/Menu.h"
#include "views/saves/StartFaceButton.h"

namespace ll {
namespace {

constexpr int Columns = 3;
constexpr int Rows = 2;

void Show(Object* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

// The gap share is split over one more gap than there are cells, because both edges count. For 400
// by 300 the cells are about 109.3 by 126 and the gaps 18 and 16, so the three columns fill 18 +
// 328 + 36 + 18 = 400.
FaceGridLayout FaceGridLayout::For(float width, float height) {
    FaceGridLayout layout;
    layout.cell = {width * 0.82F / Columns, height * 0.84F / Rows};
    layout.spacing = {width * 0.18F / (Columns + 1), height * 0.16F / (Rows + 1)};
    // Whole units, halves to the even neighbour (the default rounding mode).
    layout.paddingLeft = layout.paddingRight = std::nearbyint(layout.spacing.x);
    layout.paddingTop = layout.paddingBottom = std::nearbyint(layout.spacing.y);
    return layout;
}

// In a 400 by 300 container, column 2 of row 1 starts at about 18 + 2 * 127.3 = 272.7 across and
// 16 + 142 = 158 down.
Vec2 FaceGridLayout::CellPosition(int column, int row) const {
    return {paddingLeft + static_cast<float>(column) * (cell.x + spacing.x),
            paddingTop + static_cast<float>(row) * (cell.y + spacing.y)};
}

void CharacterCreationController::Start() {
    Choose(Race::White, Sex::Male);
    ShowStep(false);
    // The buttons belong to this screen and go with it.
    if (backButton != nullptr) backButton->AddListener([this] { ProcessBack(); });
    if (nextButton != nullptr) nextButton->AddListener([this] { ProcessNext(); });
}

// The two groups are exact opposites, so every call leaves just one step's objects showing.
void CharacterCreationController::ShowStep(bool second) {
    Show(_createButtonGO, !second);
    Show(_backMenuGO, !second);
    Show(_nameContainerGO, second);
    Show(_startButtonGO, second);
    Show(_backCreationGO, second);
}

// Both directions ask the menu for the same screen; only the objects ShowStep toggles tell the
// steps apart.
void CharacterCreationController::ProcessNext() {
    ShowStep(true);
    if (Menu* menu = Menu::TryInstance()) menu->ClickOpenNewGame();
}

void CharacterCreationController::ProcessBack() {
    ShowStep(false);
    if (Menu* menu = Menu::TryInstance()) menu->ClickOpenNewGame();
}

// gridBuilt_ turns true only at the end of BuildGrid, so the check for a running sequence covers
// the frame it waits. Without it a second call in that frame would add six more faces.
void CharacterCreationController::LoadGrid() {
    if (gridBuilt_ || IsSequenceRunning(buildingGrid_)) return;
    buildingGrid_ = StartSequence(BuildGrid());
}

Sequence CharacterCreationController::BuildGrid() {
    // The container has its final size once the frame that showed it has ended.
    co_await NextFrame();

    // A container with no width on screen falls back to the size in its own rect.
    const Vec2 size = gridContainer->WorldRect().w > 0 ? Vec2{gridContainer->WorldRect().w, gridContainer->WorldRect().h}
                                                       : gridContainer->rect.size;
    const FaceGridLayout layout = FaceGridLayout::For(size.x, size.y);
    int slot = 0;
    // Sex is the outer loop, so the men fill the first row and the women the second. Slot 4 lands
    // in column 1 of row 1, the Black woman.
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        for (const Race race : {Race::White, Race::Black, Race::Asian}) {
            StartFaceButton& face = faceButtonTemplate(*gridContainer);
            Object& object = face.GetObject();
            // Each face by its own name, so that a script can pick any of the six.
            object.SetName("Face" + std::string(ToString(race)) + std::string(ToString(sex)));
            // CellPosition gives a top left corner, so the anchors and pivot sit at zero to match.
            object.rect.anchorMin = object.rect.anchorMax = object.rect.pivot = {0, 0};
            object.rect.position = layout.CellPosition(slot % Columns, slot / Columns);
            object.rect.size = layout.cell;
            ++slot;
            if (face.image != nullptr) {
                face.image->picture = HeadsSpritesDatabase::GetHead(headsDatabase->Find(race, sex), Age::Young, Mood::Default);
            }
            // Race and sex are captured by value, so each face keeps its own pair after the loop
            // moves on.
            face.OnSelected.push_back([this, race, sex] { Choose(race, sex); });
            face.OnSelected.push_back([this, &face] { Highlight(face); });
            faces_.push_back(&face);
        }
    }
    // The first face is the White man, the pair Start chose, so marking it is enough and Choose
    // need not run again.
    Highlight(*faces_.front());
    gridBuilt_ = true;
}

void CharacterCreationController::Choose(Race race, Sex sex) {
    SelectedRace = race;
    SelectedSex = sex;
    // An empty name starts the life under the default of the sex: the field shows which, greyed.
    if (Menu* menu = Menu::TryInstance(); menu != nullptr && menu->nameField != nullptr)
        menu->nameField->placeholder = Menu::NewLifeName("", sex);
    // Init comes before the getters, which take no race or sex themselves.
    CharacterAppearanceProvider& provider = CharacterAppearanceProvider::Instance();
    provider.Init(race, sex);
    ShowSprite(_poorController.head, provider.GetHeadSprite(Age::Young, Mood::Default));
    ShowSprite(_richController.head, provider.GetHeadSprite(Age::Young, Mood::Happy));
    for (CharacterPreview* preview : {&_poorController, &_richController}) {
        ShowSprite(preview->clothes, provider.GetClothesSprite(-1));
        // Our bodies and hands carry the skin of the chosen race, so the figure follows the face.
        ShowSprite(preview->body, provider.GetBodySprite());
        ShowSprite(preview->hand, provider.GetHandSprite());
    }
}

void CharacterCreationController::Highlight(StartFaceButton& face) {
    for (StartFaceButton* other : faces_) other->SetHighlighted(false);
    face.SetHighlighted(true);
}

}  // namespace ll
