#pragma once
#include <algorithm>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "monetisation/ShopController.h"
#include "phone/MobileController.h"
#include "saves/GameOver.h"
#include "shell/Settings.h"
#include "views/phone/PhoneScreen.h"
#include "views/rewards/DailyPanel.h"
#include "views/rewards/GoalsPanel.h"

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

    // Pairs of shown texts whose drawn rectangles overlap, and texts that run onto a control
    // they are no part of, named by their paths. A text inside another's object (a badge on a
    // button's label) is that object's own business and is left out; so are texts out of a
    // list's view and texts under an opaque panel.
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
            const Rect drawn = Clip(label->TextRect(object.WorldRect(), object.WorldScale()), object);
            if (drawn.w > 0.5F && drawn.h > 0.5F) texts.push_back({&object, drawn});
        });
        const std::vector<const Object*> opaque = OpaquePictures();
        std::erase_if(texts, [&opaque](const Shown& text) { return Hidden(*text.object, text.rect, opaque); });
        std::vector<std::string> overlaps;
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                if (Related(*texts[i].object, *texts[j].object) || !Intersect(texts[i].rect, texts[j].rect)) continue;
                overlaps.push_back(texts[i].object->Path() + " \"" + texts[i].object->GetComponent<Label>()->PlainText() +
                                   "\" runs into " + texts[j].object->Path() + " \"" +
                                   texts[j].object->GetComponent<Label>()->PlainText() + "\"");
            }
        }
        for (const Shown& text : texts) {
            for (const Object* control : ReachableControls()) {
                const Rect shown = Clipped(*control);
                if (Related(*text.object, *control) || !Intersect(text.rect, shown)) continue;
                // A full-screen tap catcher or a list's viewport holds the text in all but name.
                if (Contains(shown, text.rect)) continue;
                overlaps.push_back(text.object->Path() + " \"" + text.object->GetComponent<Label>()->PlainText() +
                                   "\" runs onto " + control->Path());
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
            if (label == nullptr || !label->IsLive() || label->PlainText().empty() || label->color.a <= 0.0F || !OnCanvas(object))
                return;
            const Rect drawn = label->TextRect(object.WorldRect(), object.WorldScale());
            Rect bound{0.0F, 0.0F, screen.x, screen.y};
            for (const Object* up = object.Parent(); up != nullptr; up = up->Parent()) {
                if (up->GetComponent<ScrollView>() != nullptr) return;
                const bool masks = std::any_of(up->Components().begin(), up->Components().end(), [](const auto& component) {
                    return component->IsLive() && component->ClipsChildren();
                });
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

    // Taps a control and lets the screen settle; false when there is none to tap.
    static bool Tap(const std::string& path) {
        Object* object = Engine::Get().Find(path);
        if (object == nullptr || !Engine::Get().Tap(*object)) return false;
        for (int frame = 0; frame < 40; ++frame) Engine::Get().Step(1.0F / 60.0F);
        return true;
    }

    // Brings up each page of the game screen's tab bar, then each list of the Life page, and
    // looks at it; a page that cannot be brought up is a failure of its own.
    static void EveryPage(const std::function<void(const std::string& where)>& look) {
        for (const char* tab : {"Shop", "Work", "Life", "Phone", "Games"}) {
            EXPECT_TRUE(Tap(std::string("Canvas/TabBar/") + tab + "/Button")) << tab;
            look(tab);
        }
        for (const char* category : {"Clothes", "Cars", "Homes", "Food", "Family", "Pets", "Studies", "Health", "Mood"}) {
            EXPECT_TRUE(Tap("Canvas/TabBar/Life/Button"));
            EXPECT_TRUE(Tap(std::string("**/Categories/") + category + "/Button")) << category;
            look(category);
        }
        EXPECT_TRUE(Tap("Canvas/TabBar/Life/Button"));
    }

    // Brings up each panel and window the game screen opens over its pages, and looks at each:
    // the phone's list with several writers unread, a chat asking a question (the boss with the
    // longest name), the goals, the daily reward, the settings, the shop and, last, the warning,
    // the bankruptcy notice and the end of the life with its revival screen.
    static void EveryPanel(const std::function<void(const std::string& where)>& look) {
        MobileController& phone = MobileController::Instance();
        phone.minWork = 0;  // the phone is the life's from the start
        const DateTime day = Player::DateCurrent();
        for (const char* writer : {"Mike", "Bank", "Mother", "Doctor", "Anton", "John"}) {
            if (MobileUser* user = phone.FindUser(writer)) {
                for (int line = 0; line < 3; ++line) {
                    user->AddMessage(std::make_shared<Message>(Message::FromContact, "PhoneMike_Beer", day.AddDays(line)));
                }
            }
        }
        MobileUser* boss = phone.FindUser("Boss02");
        EXPECT_NE(boss, nullptr);
        EXPECT_TRUE(Tap("Canvas/TabBar/Phone/Button"));
        if (boss != nullptr && !boss->MobileEvents.empty()) {
            for (MobileEvent* event : boss->MobileEvents) {
                if (event->mobileEventChoise == nullptr) continue;
                phone.ShowEvent(*event, 0, false);
                break;
            }
        }
        Settle(240);
        EXPECT_TRUE(phone.isActive);
        look("the phone's list");
        ASSERT_NE(PhoneScreen::TryInstance(), nullptr);
        if (boss != nullptr) {
            EXPECT_NE(boss->currentMobileEvent, nullptr) << "the boss asks nothing";
            PhoneScreen::Instance().ShowUser(*boss);
        }
        Settle(60);
        look("a chat asking a question");
        EXPECT_TRUE(Tap("Canvas/TabBar/Life/Button"));

        for (GoalsPanel* goals : Engine::Get().FindAll<GoalsPanel>(true)) goals->Show();
        Settle(40);
        look("the goals");
        for (GoalsPanel* goals : Engine::Get().FindAll<GoalsPanel>(true)) goals->Close();
        for (DailyPanel* daily : Engine::Get().FindAll<DailyPanel>(true)) daily->Open();
        Settle(40);
        look("the daily reward");
        for (DailyPanel* daily : Engine::Get().FindAll<DailyPanel>(true)) daily->Close();
        Settings::Instance().ShowSetting(false);
        Settle(40);
        look("the settings");
        Settings::Instance().HideSetting();
        ShopController::Instance().Show();
        Settle(40);
        look("the shop");
        ShopController::Instance().Hide();
        EXPECT_TRUE(Tap("Canvas/TabBar/Life/Button"));

        GameOver::Instance().ShowWarning(Stat::Health);
        Settle(40);
        look("the health warning");
        GameOver::Instance().ClickCloseWarning();
        GameOver::Instance().OnBankrupt();
        Settle(40);
        look("the bankruptcy notice");
        GameOver::Instance().ClickBankruptOk();
        GameOver::Instance().Die(DeathType::Health);
        Settle(60);
        look("the death's message");
        GameOver::Instance().ClickReady();
        Settle(60);
        look("the revival screen");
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
    static void Settle(int frames) {
        for (int frame = 0; frame < frames; ++frame) Engine::Get().Step(1.0F / 60.0F);
    }

    // The part of an object a list's viewport (or any clipping holder) lets be seen.
    static Rect Clip(Rect rect, const Object& object) {
        for (const Object* up = object.Parent(); up != nullptr; up = up->Parent()) {
            for (const auto& component : up->Components()) {
                if (!component->ClipsChildren()) continue;
                const Rect view = up->WorldRect();
                const float left = std::max(rect.x, view.x), top = std::max(rect.y, view.y);
                const float right = std::min(rect.x + rect.w, view.x + view.w),
                            bottom = std::min(rect.y + rect.h, view.y + view.h);
                rect = {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
            }
        }
        return rect;
    }
    static Rect Clipped(const Object& object) { return Clip(object.WorldRect(), object); }

    // Inside the canvas and of some size: not a panel slid out of sight.
    static bool OnCanvas(const Object& object) {
        const Rect rect = object.WorldRect();
        const Vec2 screen = Engine::Get().screenSize;
        const Vec2 centre = rect.Center();
        return rect.w > 1.0F && rect.h > 1.0F && centre.x > 0 && centre.y > 0 && centre.x < screen.x && centre.y < screen.y;
    }

    // A line's box holds room above and below its letters: two lines may share a sixth of the
    // lower one's height before any letters touch.
    static bool Intersect(const Rect& a, const Rect& b) {
        const float across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
        const float down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
        return across > 1.0F && down > std::min(a.h, b.h) / 6.0F;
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
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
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

    // A text under an opaque picture that spans it whole (a panel, a game's backdrop) is out
    // of the player's sight; so is one behind a window's dimmed backdrop, whose page is out of play.
    static bool Hidden(const Object& object, const Rect& drawn, const std::vector<const Object*>& opaque) {
        for (const Object* cover : opaque) {
            if (!Contains(cover->WorldRect(), drawn) || !DrawnOver(*cover, object)) continue;
            bool holdsIt = false;
            for (const Object* up = object.Parent(); up != nullptr && !holdsIt; up = up->Parent()) holdsIt = up == cover;
            if (!holdsIt) return true;
        }
        return false;
    }

    static std::vector<const Object*> OpaquePictures() {
        std::vector<const Object*> opaque;
        Walk([&opaque](Object& object) {
            const Image* fill = object.GetComponent<Image>();
            if (fill == nullptr || !fill->IsLive()) return;
            const Rect rect = object.WorldRect();
            const Vec2 screen = Engine::Get().screenSize;
            const bool backdrop =
                fill->raycastTarget && rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= screen.x && rect.y + rect.h >= screen.y;
            if (backdrop || fill->color.a * object.WorldAlpha() >= 0.9F) opaque.push_back(&object);
        });
        return opaque;
    }
};

}  // namespace ll::testing
