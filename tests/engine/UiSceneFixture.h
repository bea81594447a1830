#pragma once
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/TextMeasure.h"

namespace ll {

// An empty running scene with one full-screen canvas, and the estimating text measurer.
class UiSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Input::Reset();
        TextMeasurer::Install(nullptr);
        Engine::Get().LoadScene("UiTest");
        Engine::Get().Step(0.0F);
        canvasObject = &Root().AddChild("Canvas");
        canvasObject->rect.Stretch();
        canvas = &canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override {
        Input::Reset();
        Engine::Reset();
    }
    static Object& Root() { return Engine::Get().ActiveScene()->Root(); }
    static void Frame(float seconds = 1.0F / 60.0F) { Engine::Get().Step(seconds); }
    // A fixed box pinned by its top left corner.
    static Object& Box(Object& parent, const std::string& name, Rect r) {
        Object& box = parent.AddChild(name);
        box.rect.Pin({0, 0}, {r.x, r.y}, {r.w, r.h});
        box.rect.pivot = {0, 0};
        return box;
    }

    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace ll
