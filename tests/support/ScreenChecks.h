#pragma once
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace ll::testing {

// Looks at a screen as a player does: what can be tapped there, and whether texts run into
// one another. Walks the scene and the objects kept across scenes.
class ScreenChecks {
public:
    // Every control that is shown on the canvas and that a finger reaches at its middle.
    static std::vector<Object*> ReachableControls() {
        std::vector<Object*> found;
        Walk([&found](Object& object) {
            if (object.IsInteractable() && OnCanvas(object) && Engine::Get().OutOfReach(object).empty()) found.push_back(&object);
        });
        return found;
    }

    // The controls of the list that something now covers, each with what covers it.
    static std::vector<std::string> Covered(const std::vector<Object*>& controls) {
        std::vector<std::string> covered;
        for (Object* control : controls) {
            if (!control->ActiveInHierarchy()) continue;
            const std::string why = Engine::Get().OutOfReach(*control);
            if (!why.empty()) covered.push_back(control->Path() + " is " + why);
        }
        return covered;
    }

    // Pairs of shown texts whose drawn rectangles overlap, named by their paths. A text inside
    // another's object (a badge on a button's label) is that object's own business and is
    // left out; so are texts out of a list's view.
    static std::vector<std::string> OverlappingTexts() {
        struct Shown {
            Object* object;
            Rect rect;
        };
        std::vector<Shown> texts;
        Walk([&texts](Object& object) {
            const Label* label = object.GetComponent<Label>();
            if (label == nullptr || !label->IsLive() || label->PlainText().empty() || label->color.a <= 0.0F) return;
            if (!OnCanvas(object) || Engine::Get().OutOfReach(object).starts_with("out of view")) return;
            const Rect drawn = label->TextRect(object.WorldRect(), object.WorldScale());
            if (drawn.w > 0.5F && drawn.h > 0.5F) texts.push_back({&object, drawn});
        });
        std::vector<std::string> overlaps;
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                if (Related(*texts[i].object, *texts[j].object) || !Intersect(texts[i].rect, texts[j].rect)) continue;
                if (Hidden(*texts[i].object, texts[i].rect) || Hidden(*texts[j].object, texts[j].rect)) continue;
                overlaps.push_back(texts[i].object->Path() + " \"" + texts[i].object->GetComponent<Label>()->PlainText() + "\" runs into " +
                                   texts[j].object->Path() + " \"" + texts[j].object->GetComponent<Label>()->PlainText() + "\"");
            }
        }
        return overlaps;
    }

    // Shown texts cut short: drawn past the edge of the screen, or past a mask that holds them (a
    // list's viewport cuts what it scrolls away, and is left out).
    static std::vector<std::string> ClippedTexts() {
        std::vector<std::string> clipped;
        const Vec2 screen = Engine::Get().screenSize;
        Walk([&](Object& object) {
            const Label* label = object.GetComponent<Label>();
            if (label == nullptr || !label->IsLive() || label->PlainText().empty() || label->color.a <= 0.0F || !OnCanvas(object)) return;
            const Rect drawn = label->TextRect(object.WorldRect(), object.WorldScale());
            Rect bound{0.0F, 0.0F, screen.x, screen.y};
            for (const Object* up = object.Parent(); up != nullptr; up = up->Parent()) {
                if (up->GetComponent<ScrollView>() != nullptr) return;
                const bool masks = std::any_of(up->Components().begin(), up->Components().end(),
                                               [](const auto& component) { return component->IsLive() && component->ClipsChildren(); });
                if (masks) {
                    bound = up->WorldRect();
                    break;
                }
            }
            constexpr float kSlack = 2.0F;
            if (drawn.x + kSlack < bound.x || drawn.y + kSlack < bound.y || drawn.x + drawn.w > bound.x + bound.w + kSlack ||
                drawn.y + drawn.h > bound.y + bound.h + kSlack) {
                clipped.push_back(object.Path() + " \"" + label->PlainText() + "\" is cut short");
            }
        });
        return clipped;
    }

    static void Walk(const std::function<void(Object&)>& visit) {
        const std::function<void(Object&)> down = [&](Object& object) {
            if (!object.ActiveSelf() || object.WorldAlpha() <= 0.0F) return;
            visit(object);
            for (const auto& child : object.Children()) down(*child);
        };
        if (Engine::Get().ActiveScene() != nullptr) down(Engine::Get().ActiveScene()->Root());
        down(Engine::Get().PersistentRoot());
    }

private:
    // Inside the canvas and of some size: not a panel slid out of sight.
    static bool OnCanvas(const Object& object) {
        const Rect rect = object.WorldRect();
        const Vec2 screen = Engine::Get().screenSize;
        const Vec2 centre = rect.Center();
        return rect.w > 1.0F && rect.h > 1.0F && centre.x > 0 && centre.y > 0 && centre.x < screen.x && centre.y < screen.y;
    }

    static bool Intersect(const Rect& a, const Rect& b) {
        // A hair of shared edge is no overlap a player sees.
        constexpr float kSlack = 1.0F;
        return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h && b.y + kSlack < a.y + a.h;
    }

    static bool Related(const Object& a, const Object& b) {
        for (const Object* up = a.Parent(); up != nullptr; up = up->Parent()) {
            if (up == &b) return true;
        }
        for (const Object* up = b.Parent(); up != nullptr; up = up->Parent()) {
            if (up == &a) return true;
        }
        return false;
    }

    static bool Contains(const Rect& outer, const Rect& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
    }

    static const Canvas* CanvasOf(const Object& object) {
        for (const Object* up = &object; up != nullptr; up = up->Parent()) {
            if (const Canvas* canvas = up->GetComponent<Canvas>()) return canvas;
        }
        return nullptr;
    }

    static size_t IndexIn(const Object& parent, const Object& child) {
        const auto& children = parent.Children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i].get() == &child) return i;
        }
        return children.size();
    }

    // Whether a is drawn over b: a higher canvas, or later in the tree of the same one.
    static bool DrawnOver(const Object& a, const Object& b) {
        const Canvas* canvasA = CanvasOf(a);
        const Canvas* canvasB = CanvasOf(b);
        if (canvasA != canvasB && canvasA != nullptr && canvasB != nullptr && canvasA->sortOrder != canvasB->sortOrder) {
            return canvasA->sortOrder > canvasB->sortOrder;
        }
        std::vector<const Object*> chainA;
        for (const Object* up = &a; up != nullptr; up = up->Parent()) chainA.insert(chainA.begin(), up);
        std::vector<const Object*> chainB;
        for (const Object* up = &b; up != nullptr; up = up->Parent()) chainB.insert(chainB.begin(), up);
        size_t common = 0;
        while (common < chainA.size() && common < chainB.size() && chainA[common] == chainB[common]) ++common;
        if (common == 0 || common == chainA.size() || common == chainB.size()) return false;
        return IndexIn(*chainA[common - 1], *chainA[common]) > IndexIn(*chainA[common - 1], *chainB[common]);
    }

    // A text under a panel that covers it whole is out of the player's sight: the thing that
    // takes taps at its middle is drawn over it, and it or one of its holders spans the text.
    static bool Hidden(const Object& object, const Rect& drawn) {
        const Object* hit = Engine::Get().Pick(drawn.Center());
        if (hit == nullptr || !DrawnOver(*hit, object)) return false;
        for (const Object* up = hit; up != nullptr; up = up->Parent()) {
            for (const Object* mine = &object; mine != nullptr; mine = mine->Parent()) {
                if (mine == up) return false;
            }
            if (Contains(up->WorldRect(), drawn)) return true;
        }
        return false;
    }
};

}  // namespace ll::testing
