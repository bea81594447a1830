/*
 * Checks the order in which components wake, update and go, how timed sequences run across frames,
 * and how a singleton finds or makes its instance. Components write their calls or steps into a
 * list, which the tests compare with the expected order. Some tests load a scene through a
 * registered builder and pass frames, where a destroyed object lingers until a frame ends. Others
 * use a local root outside a scene, where changes take effect at once. Lists that scene components
 * point to must outlive the scene, hence the engine resets closing those tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/PathPattern.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

namespace ll {
namespace {

// The list is borrowed, and OnDisable and OnDestroy write to it too, so it must outlive the
// component. Tests with a local root declare the list first, since locals are destroyed in reverse
// order.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>* calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    void Awake() override { calls_->push_back(name_ + ".Awake"); }
    void OnEnable() override { calls_->push_back(name_ + ".OnEnable"); }
    void Start() override { calls_->push_back(name_ + ".Start"); }
    void Update() override { calls_->push_back(name_ + ".Update"); }
    void OnDisable() override { calls_->push_back(name_ + ".OnDisable"); }
    void OnDestroy() override { calls_->push_back(name_ + ".OnDestroy"); }

private:
    std::vector<std::string>* calls_;
    std::string name_;
};

using Lifecycle = testing::BareEngineTest;

TEST_F(Lifecycle, SceneObjectsEnableInTreeOrderAfterTheWholeSceneIsBuilt) {
    std::vector<std::string> calls;
    // The builder numbered 2 is registered first, yet a is expected before b, so the number sets
    // the order, not the registration.
    SceneBuilders::Add("TreeOrder", 2, [&](Scene& scene) { scene.Root().AddChild("b").AddComponent<Recorder>(&calls, "b"); });
    SceneBuilders::Add("TreeOrder", 1, [&](Scene& scene) {
        Object& a = scene.Root().AddChild("a");
        a.AddComponent<Recorder>(&calls, "a");
        a.AddChild("child").AddComponent<Recorder>(&calls, "a/child");
        EXPECT_TRUE(calls.empty()) << "nothing wakes while the scene is being built";
    });
    Engine::Get().LoadScene("TreeOrder");
    Frames(1);
    // Awake and OnEnable run as a pair for one object before the next object's pair, while the
    // Starts all finish before the first Update.
    const std::vector<std::string> expected{"a.Awake", "a.OnEnable", "a/child.Awake",  "a/child.OnEnable",
                                            "b.Awake", "b.OnEnable", "a.Start",        "a/child.Start",
                                            "b.Start", "a.Update",   "a/child.Update", "b.Update"};
    EXPECT_EQ(calls, expected);
    Engine::Reset();  // the scene holds pointers to this test's locals
}

TEST_F(Lifecycle, MovingBetweenHiddenParentsWakesNothing) {
    std::vector<std::string> calls;
    Object root("root");
    Object& from = root.AddChild("from");
    Object& to = root.AddChild("to");
    from.SetActive(false);
    to.SetActive(false);
    Object& child = from.AddChild("child");
    child.AddComponent<Recorder>(&calls, "c");
    child.SetParent(to);
    EXPECT_TRUE(calls.empty()) << "it is hidden before, during and after the move";
    EXPECT_EQ(&to.Child("child")->Root(), &root);
    // This is the first moment the child is active in the tree, so the Awake it missed so far
    // comes now, ahead of OnEnable.
    to.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(Lifecycle, DestroyingUnderAHiddenParentWakesNothing) {
    std::vector<std::string> calls;
    Object root("root");
    Object& hidden = root.AddChild("hidden");
    hidden.SetActive(false);
    Object& child = hidden.AddChild("child");
    child.AddComponent<Recorder>(&calls, "c");
    // The child is freed within this call, so its reference must not be used afterwards. The check
    // looks it up through the parent instead.
    child.Destroy();  // no engine runs a scene: it goes at once
    EXPECT_EQ(hidden.Child("child"), nullptr);
    EXPECT_TRUE(calls.empty()) << "it never woke, so it hears nothing as it goes";
}

TEST_F(Lifecycle, ActivationFollowsTheTree) {
    std::vector<std::string> calls;
    Object root("root");
    Object& parent = root.AddChild("parent");
    Object& child = parent.AddChild("child");
    child.AddComponent<Recorder>(&calls, "c");
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child is already inactive through its parent, so this changes only its own flag: no
    // second OnDisable now, and no OnEnable when the parent returns.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"})) << "a child switched off itself stays off";
    child.SetActive(true);
    EXPECT_EQ(calls.back(), "c.OnEnable");
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
    std::vector<std::string> calls;
    SceneBuilders::Add("DestroyLater", 1,
                       [&](Scene& scene) { scene.Root().AddChild("gone").AddComponent<Recorder>(&calls, "g"); });
    Engine::Get().LoadScene("DestroyLater");
    Frames(1);
    Object* gone = Engine::Get().Find("gone");
    ASSERT_NE(gone, nullptr);
    calls.clear();
    // Destroying takes two steps: OnDisable and the disappearance from Find happen at once,
    // OnDestroy only when the next frame ends.
    gone->Destroy();
    EXPECT_EQ(calls, (std::vector<std::string>{"g.OnDisable"}));
    EXPECT_EQ(Engine::Get().Find("gone"), nullptr);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"g.OnDisable", "g.OnDestroy"}));
    Engine::Reset();
}

TEST_F(Lifecycle, PathsAndFind) {
    Object root("root");
    Object& bar = root.AddChild("Canvas").AddChild("StatusBar");
    bar.AddChild("Money");
    // The path leaves out the root's own name, so it can be given back to Find on the same root.
    EXPECT_EQ(root.Find("Canvas/StatusBar/Money")->Path(), "Canvas/StatusBar/Money");
    EXPECT_EQ(root.Find("Canvas/Nope/Money"), nullptr);
}

TEST_F(Lifecycle, AnyDepthPatternsTakeTheFirstAcceptedMatchInTreeOrder) {
    Object root("root");
    Object& pages = root.AddChild("Canvas").AddChild("Pages");
    Object& clothes = pages.AddChild("ClothesPanel");
    Object& hiddenCard = clothes.AddChild("List").AddChild("Cloth03");
    Object& panel = pages.AddChild("ItemFormBig");
    Object& getButton = panel.AddChild("Content").AddChild("Buttons").AddChild("GetButton");
    Object& shownCard = root.AddChild("Shop").AddChild("Cloth03");
    const auto any = [](const Object&) { return true; };
    // Refusing the first match makes the search go on in tree order to the card under Shop.
    const auto notHidden = [&](const Object& object) { return &object != &hiddenCard; };
    struct Case {
        const char* pattern;
        Object* expected;
        bool acceptHidden = true;
    };
    const Case cases[] = {
        {"**/Cloth03", &hiddenCard},
        {"**/Cloth03", &shownCard, false},
        {"**/ItemFormBig/**/GetButton", &getButton},
        {"Canvas/**/GetButton", &getButton},
        {"**/Pages/ItemFormBig", &panel},
        {"**/Content/GetButton", nullptr},  // "Buttons" stands between
        {"**/ItemFormBig/**/Cloth03", nullptr},
        {"**/Nothing", nullptr},
        {"**", root.Children().front().get()},
    };
    for (const Case& c : cases) {
        // The two lambdas have different types, so one arm is wrapped in std::function by hand to
        // give the conditional a common type.
        const std::function<bool(const Object&)> accept = c.acceptHidden ? std::function<bool(const Object&)>(any) : notHidden;
        EXPECT_EQ(PathPattern::FindFirst(root, c.pattern, accept), c.expected) << c.pattern;
    }
    EXPECT_TRUE(PathPattern::HasWildcard("a/**/b"));
    // A ** counts as a wildcard only when it is a whole segment. In b** it is part of a name.
    EXPECT_FALSE(PathPattern::HasWildcard("a/b**/c"));
}

class Ticker : public Component {
public:
    std::vector<std::string> log;
    // Each co_await hands control back until its wait is over, and the logged frame count tells on
    // which frame the body resumed. The body reaches log and ready through this, so the component
    // must outlive the running sequence.
    Sequence Run() {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("next frame " + std::to_string(Time::frameCount));
        co_await Seconds(1.0F);
        log.push_back("after a second " + std::to_string(Time::frameCount));
        co_await Inner();
        log.push_back("after inner");
        co_await Until([this] { return ready; });
        log.push_back("ready");
    }
    Sequence Inner() {
        co_await RealSeconds(0.5F);
        log.push_back("inner done");
    }
    bool ready = false;
};

using Sequences = testing::BareEngineTest;

TEST_F(Sequences, WaitsAcrossFramesInOrder) {
    SceneBuilders::Add("SequenceOrder", 1, [](Scene& scene) { scene.Root().AddChild("t").AddComponent<Ticker>(); });
    Engine::Get().LoadScene("SequenceOrder");
    Frames(1);  // frame 1
    Ticker& ticker = *Engine::Get().Find("t")->GetComponent<Ticker>();
    ticker.StartSequence(ticker.Run());
    EXPECT_EQ(ticker.log, (std::vector<std::string>{"start"})) << "a sequence runs to its first wait at once";
    Frames(1, 0.25F);  // frame 2
    EXPECT_EQ(ticker.log.back(), "next frame 2");
    // 0.25 is exact in binary, so four frames add up to exactly 1, and the wait begun in frame 2
    // ends in frame 6.
    Frames(4, 0.25F);  // frames 3-6: one second of game time
    EXPECT_EQ(ticker.log.back(), "after a second 6");
    Time::timeScale = 0.0F;  // real seconds go on while game time stands still
    // Two frames give the 0.5 real seconds Inner waits for. Run goes on in the same frame in which
    // Inner ends, so "after inner" is already the last entry.
    Frames(2, 0.25F);
    EXPECT_EQ(ticker.log.back(), "after inner");
    ticker.ready = true;
    Frames(1);
    EXPECT_EQ(ticker.log.back(), "ready");
}

TEST_F(Sequences, StopWhenTheOwnerIsDisabled) {
    Object root("root");
    Ticker& ticker = root.AddChild("t").AddComponent<Ticker>();
    const int id = ticker.StartSequence(ticker.Run());
    EXPECT_TRUE(ticker.IsSequenceRunning(id));
    ticker.SetEnabled(false);
    EXPECT_FALSE(ticker.IsSequenceRunning(id));
    EXPECT_EQ(ticker.StartSequence(ticker.Run()), 0) << "a disabled owner starts nothing";
}

// Fails at once, on a later frame, or inside a sequence it awaits.
class Failing : public Component {
public:
    Sequence AtOnce() {
        throw std::runtime_error("no tuning record");
        // Control never gets here, but a co_ keyword is what makes the function a coroutine.
        // Without it the throw would leave the call to AtOnce itself, before StartSequence had
        // anything to run.
        co_return;
    }
    Sequence Later() {
        co_await NextFrame();
        throw std::runtime_error("no revival offer");
    }
    Sequence Nested() {
        co_await Later();
        // Later's error comes out of the co_await above, so this line is skipped and the flag
        // stays false.
        reachedAfterNested = true;
    }
    bool reachedAfterNested = false;
};

TEST_F(Sequences, AThrowingSequenceStopsTheFrameWithItsOwnMessage) {
    SceneBuilders::Add("FailingSequences", 1, [](Scene& scene) { scene.Root().AddChild("f").AddComponent<Failing>(); });
    Engine::Get().LoadScene("FailingSequences");
    Frames(1);
    Failing& owner = *Engine::Get().Find("f")->GetComponent<Failing>();
    // Only SequenceError is turned into text. Another exception type passes through and fails the
    // test.
    const auto message = [](const std::function<void()>& run) -> std::string {
        try {
            run();
        } catch (const SequenceError& error) {
            return error.what();
        }
        return "no error";
    };

    // A sequence runs to its first wait inside StartSequence, so this error leaves that call.
    // Later throws after its wait, so its error leaves the frame instead.
    EXPECT_EQ(message([&] { owner.StartSequence(owner.AtOnce()); }), "A timed sequence stopped: no tuning record");
    owner.StartSequence(owner.Later());
    EXPECT_EQ(message([&] { Frames(1); }), "A timed sequence stopped: no revival offer");
    owner.StartSequence(owner.Nested());
    EXPECT_EQ(message([&] { Frames(1); }), "A timed sequence stopped: no revival offer")
        << "an awaited sequence's error is told once, not wrapped again";
    EXPECT_FALSE(owner.reachedAfterNested);

    // The owner is left sound: a failed sequence is gone and new ones run.
    Ticker& ticker = Engine::Get().Find("f")->AddComponent<Ticker>();
    // The ticker logs "start" at once and one more entry on the next frame, hence two. The quiet
    // frame after that shows that the earlier failures are not raised again.
    ticker.StartSequence(ticker.Run());
    Frames(1);
    EXPECT_EQ(ticker.log.size(), 2U);
    EXPECT_EQ(message([&] { Frames(1); }), "no error");
}

class Manager : public Singleton<Manager> {
public:
    // The name shows up both in the name of a created object and in the log line about it.
    static constexpr const char* TypeName = "Manager";
    int found = 0;
    int claimed = 0;

protected:
    void OnSetMeInstance() override { ++claimed; }
    void OnFindOtherInstance() override { ++found; }
};

using Singletons = testing::BareEngineTest;

TEST_F(Singletons, FirstEnabledWinsAndLaterOnesDisableThemselves) {
    Object root("root");
    Manager& first = root.AddChild("a").AddComponent<Manager>();
    Manager& second = root.AddChild("b").AddComponent<Manager>();
    EXPECT_EQ(&Manager::Instance(), &first);
    EXPECT_EQ(first.claimed, 1);
    // The second one finds the place taken as it is enabled, so it gets the other hook and
    // switches itself off. The first keeps the claim.
    EXPECT_EQ(second.found, 1);
    EXPECT_FALSE(second.Enabled());
}

TEST_F(Singletons, AMissingOneIsCreatedAndLogged) {
    // The capture must exist before Instance is called, because the creation is what writes the
    // message.
    LogCapture log;
    Manager& created = Manager::Instance();
    EXPECT_EQ(created.GetObject().Name(), "[SINGLETON] Manager");
    EXPECT_TRUE(log.Contains("Manager isn't found and has been created"));
    EXPECT_EQ(&Manager::Instance(), &created);
}

TEST_F(Singletons, AnInactiveInstanceIsForgottenWhenItsObjectGoes) {
    Object& holder = Engine::Get().PersistentRoot().AddChild("holder");
    holder.SetActive(false);
    Manager& sleeping = holder.AddComponent<Manager>();
    EXPECT_EQ(&Manager::Instance(), &sleeping) << "an inactive one is still the scene's instance";
    holder.Destroy();
    // TryInstance only looks and may give null, whereas Instance would create a new manager here
    // and hide whether the old one was forgotten.
    EXPECT_EQ(Manager::TryInstance(), nullptr) << "it never woke, yet it is gone";
}

}  // namespace
}  // namespace ll
