#pragma once
#include <functional>
#include <vector>

#include "engine/Singleton.h"
#include "foundation/CharacterSpritesDatabases.h"
#include "foundation/CharacterTypes.h"
#include "shell/CharacterPreview.h"

namespace ll {

class Button;
class Object;
class StartFaceButton;

// Where the six faces of the creation grid go in a container: three columns, two rows, the
// cells taking 82 % of the width and 84 % of the height and the gaps sharing the rest.
struct FaceGridLayout {
    Vec2 cell;
    Vec2 spacing;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

    static FaceGridLayout For(float width, float height);
    // The top left of the cell in a column and row.
    Vec2 CellPosition(int column, int row) const;
};

// The character creation screen of the menu: pick sex and race from the faces, see two
// previews, then name the character and start.
class CharacterCreationController : public Singleton<CharacterCreationController> {
public:
    static constexpr const char* TypeName = "CharacterCreationController";

    const HeadsSpritesDatabase* headsDatabase = nullptr;
    std::function<StartFaceButton&(Object& container)> faceButtonTemplate;
    Object* gridContainer = nullptr;
    Button* backButton = nullptr;
    Button* nextButton = nullptr;
    Object* _createButtonGO = nullptr;
    Object* _startButtonGO = nullptr;
    Object* _nameContainerGO = nullptr;
    Object* _backMenuGO = nullptr;
    Object* _backCreationGO = nullptr;
    CharacterPreview _richController;
    CharacterPreview _poorController;

    Race SelectedRace = Race::White;
    Sex SelectedSex = Sex::Male;

    // Builds the faces once per menu scene; reopening the panel keeps faces and selection.
    void LoadGrid();
    void ProcessNext();
    void ProcessBack();
    bool GridBuilt() const { return gridBuilt_; }
    const std::vector<StartFaceButton*>& Faces() const { return faces_; }

protected:
    void Start() override;

private:
    Sequence BuildGrid();
    void Choose(Race race, Sex sex);
    void Highlight(StartFaceButton& face);
    void ShowStep(bool second);

    std::vector<StartFaceButton*> faces_;
    bool gridBuilt_ = false;
    int buildingGrid_ = 0;  // the sequence laying out the faces
};

}  // namespace ll
