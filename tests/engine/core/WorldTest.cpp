/*
 * Checks the life of objects and components: when callbacks come, what outlives a destruction or a
 * scene load, what a clone refers to, and how events, watches and workers deliver. Probes note
 * their callbacks in the fixture's list and run any action planted under a callback's name, so a
 * test can destroy, load or fail at an exact moment. Frames are run by hand, which makes the
 * moment of each effect visible.
 */
#include "engine/core/Clock.h"
#include "engine/core/Scenes.h"
#include "engine/core/Worker.h"
#include "support/StageTest.h"

#include <thread>

namespace skyvale {
namespace {

using testing::ElementsAre;

/// Notes its callbacks, and does whatever the test has planted in one of them.
class Probe : public Component {
public:
    // May stay null; such a probe takes no notes but still runs what is planted in it.
    QStringList* calls = nullptr;
    std::map<QString, std::function<void()>> planted;
    Ref<Object> friendly;
    Event<> poked;
    int pokes = 0;

    void Poke() { ++pokes; }

private:
    void Note(const QString& call)
    {
        if (calls)
            *calls << call;
        if (planted.contains(call))
            planted[call]();
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class WorldTest : public StageTest {
protected:
    // The list of calls is destroyed before the base class is. Clearing the world first lets the
    // remaining probes note their last callbacks while the list still exists.
    ~WorldTest() override { engine.world.Clear(); }

    Probe& AddProbe(Object& object)
    {
        // The list is set while the probe is being made, so that even its Awake can be noted.
        return object.Add<Probe>([this](Probe& probe) { probe.calls = &calls; });
    }

    QStringList calls;
};

TEST_F(WorldTest, AComponentWakesWhenFirstShownAndGoesAtTheEndOfTheFrame)
{
    Object& panel = canvas->AddChild("Panel");
    panel.Hide();
    const Ref<Probe> probe = AddProbe(panel.AddChild("Child"));
    player.RunFrame();
    EXPECT_THAT(calls, testing::IsEmpty());

    panel.Show();
    player.RunFrame();
    panel.Destroy();
    // The destroyed panel leaves its parent at once, but references to its parts hold until the
    // frame has ended.
    EXPECT_TRUE(probe);
    EXPECT_EQ(canvas->ChildCount(), 0);
    player.RunFrame();

    EXPECT_THAT(calls, ElementsAre("Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Poke(), EmptyReference);
}

TEST_F(WorldTest, NothingWakesUntilTheBuilderIsDone)
{
    Build([&] {
        Probe& probe = AddProbe(canvas->AddChild("Early"));
        // `friendly` is filled in after this probe has been added. An Awake that ran right away
        // would find it empty and throw.
        probe.planted["Awake"] = [&probe] { probe.friendly->tag = "seen"; };
        probe.friendly = canvas->AddChild("Late");
    });
    EXPECT_EQ(canvas->Child("Late").tag, "seen");
}

TEST_F(WorldTest, AnyCallbackMayDestroyHideOrLoadAScene)
{
    for (const char* callback : {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}) {
        Object& parent = canvas->AddChild("Parent");
        Ref<Probe> sibling;
        Build([&] {
            AddProbe(parent.AddChild("A")).planted[callback] = [&parent] {
                parent.AddChild("Latecomer").Add<Probe>();
                parent.Destroy();
                Scenes::Load("Stage");
            };
            sibling = AddProbe(parent.AddChild("B"));
        });
        player.RunFrame();
        // In the rounds for OnDisable and OnDestroy nothing has taken the parent away yet; this
        // load does, and so sets off the planted action.
        Scenes::Load(0);
        player.Run(0.1f);
        EXPECT_FALSE(sibling) << callback;
    }
    EXPECT_FALSE(log.Saw("A step failed"));
}

TEST_F(WorldTest, AFailingCallbackIsLoggedAndTheOthersGoOn)
{
    Probe& failing = canvas->Add<Probe>();
    // `friendly` is never set, so each Update throws. This probe has no list either, and the two
    // noted updates are those of its neighbour.
    failing.planted["Update"] = [&failing] { failing.friendly->Show(); };
    AddProbe(*canvas);
    player.RunFrame();
    player.RunFrame();
    EXPECT_EQ(calls.count("Update"), 2);
    EXPECT_EQ(log.Count("empty reference to skyvale::Object"), 2);
}

TEST_F(WorldTest, ACloneRefersToItsOwnPartsAndStillToTheOutside)
{
    Object& row = canvas->AddChild("Row");
    Probe& inner = row.Add<Probe>();
    Probe& outer = row.AddChild("Label").Add<Probe>();
    inner.friendly = outer.Owner();
    outer.friendly = canvas;
    outer.poked.Subscribe(inner, &Probe::Poke);

    // The copy is made from a copy, so references and subscriptions have to be carried over
    // correctly twice. Raising the copy's event pokes the copy's own probe and leaves the original
    // at 0.
    Object& copy = row.Clone(*canvas).Clone(*canvas);
    copy.Child("Label").Get<Probe>().poked.Raise();

    EXPECT_EQ(copy.Get<Probe>().friendly.Get(), &copy.Child("Label"));
    EXPECT_EQ(copy.Child("Label").Get<Probe>().friendly, canvas);
    EXPECT_EQ(copy.Get<Probe>().pokes, 1);
    EXPECT_EQ(inner.pokes, 0);
}

TEST_F(WorldTest, OnlyKeptObjectsSurviveALoad)
{
    const Ref<Object> kept = canvas->AddChild("Kept");
    const Ref<Object> lost = canvas->AddChild("Lost");
    Scenes::Keep(*kept);
    Scenes::LoadAsync(0);
    // The asynchronous load lets one whole frame pass; the old objects go in the second.
    player.RunFrame();
    EXPECT_TRUE(lost);
    player.RunFrame();
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
    EXPECT_THROW(Scenes::Load("Nowhere"), std::logic_error);
}

TEST_F(WorldTest, AnEventSkipsWhoLeftAndWhoCameWhileItWasRaised)
{
    Probe& first = canvas->Add<Probe>();
    Probe& leaver = canvas->Add<Probe>();
    Probe& comer = canvas->Add<Probe>();
    Probe& gone = canvas->Add<Probe>();
    Event<int> event;
    event.Subscribe(first, [&](int) {
        event.Unsubscribe(leaver);
        // Runs again in the second raise and subscribes `comer` once more, but only the
        // subscription from the first raise counts there, giving 1 poke.
        event.Subscribe(comer, &Probe::Poke);
    });
    event.Subscribe(leaver, &Probe::Poke);
    event.Subscribe(gone, [] { FAIL() << "its owner is gone"; });
    gone.Destroy();
    player.RunFrame();

    event.Raise(1);
    EXPECT_EQ(leaver.pokes + comer.pokes, 0);
    event.Raise(2);
    EXPECT_EQ(comer.pokes, 1);
}

TEST_F(WorldTest, AWatchReportsTheFirstValueAndThenEachChangeOnce)
{
    int value = 1;
    std::vector<int> seen;
    canvas->Add<Probe>().Watch([&] { return value; }, [&](int now) { seen.push_back(now); });
    // Several frames pass with each value, and yet each is reported once.
    player.Run(0.1f);
    value = 2;
    player.Run(0.1f);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(WorldTest, AWorkerHandsBackToTheMainThread)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    Worker<std::thread::id> worker([&] {
        PostToMainThread([&] { ranOn = std::this_thread::get_id(); });
        return std::this_thread::get_id();
    });
    // Waiting for the result ensures that the worker has posted its call before the frame that is
    // to run it.
    EXPECT_NE(worker.Result(), mainThread);
    player.RunFrame();
    EXPECT_EQ(ranOn, mainThread);
}

} // namespace
} // namespace skyvale
