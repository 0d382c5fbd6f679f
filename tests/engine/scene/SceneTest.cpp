/*
 * Checks the life of scene objects: the order of work in a frame, what happens at activation,
 * destruction and scene loads, and how events, parents and injected services behave. Witness
 * components write their hooks into a shared list of notes, and tests compare that list with the
 * order they expect. Partner components carry a token whose expiry shows when their memory is
 * really freed. Loads and destruction take full effect in a frame, so a test steps the run before
 * it looks at their results.
 */
#include <gmock/gmock.h>

#include "engine/motion/Tween.h"
#include "engine/scene/Injection.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

class Witness : public Component {
public:
    // Keeps a reference to the list, which must therefore outlive the component and its last hook.
    Witness(Notes& notes, std::string name, int order = 0) : _notes(notes), _name(std::move(name)), _order(order) {}

    void OnCreate() override { Note("create"); }
    void OnFirstFrame() override { Note("first"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
    // A lower number runs earlier in the frame, so -1 goes before the default 0.
    int Order() const override { return _order; }

    void Note(const std::string& what) { _notes.push_back(_name + " " + what); }

    // The text is taken by value and so lives in the coroutine while it waits. A reference to a
    // temporary would be dead by the time of the note.
    template <class Wait>
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

private:
    Notes& _notes;
    std::string _name;
    int _order;
};

// Two of these can hold each other through their handles. The token is a probe: a weak pointer to
// it expires once the component that owns it is gone.
struct Partner : Component {
    Handle<Partner> other;
    int score = 0;
    std::shared_ptr<int> token;
};

class SceneTest : public EngineTest {
protected:
    void TearDown() override { Run::Shutdown(); }  // while `notes` is still there

    Witness& AddWitness(const std::string& name, int order = 0) {
        return SceneObject::Create(name).Add<Witness>(notes, name, order);
    }

    Notes notes;
};

TEST_F(SceneTest, AFrameRunsInItsFixedOrder) {
    Scenes::Register("Stage", [this] {
        Witness& a = AddWitness("a");
        // Made second but with order -1. It is created after a, yet comes before it in the first,
        // update and late hooks.
        AddWitness("conductor", -1);
        a.Note("wired");
        // Started before the other routines and still the last to run, as its wait decides the
        // place in the frame.
        a.StartRoutine(a.NoteAfter(EndOfFrame{}, "end of frame"));
        // Runs in the middle of the frame, so objects come and go while the frame's work is under
        // way, and the later hooks must still run as usual.
        Tweens::Delay(a, 0, [&a] {
            a.Note("tween");
            SceneObject::Create("brief").Destroy();
        });
        a.StartRoutine(a.NoteAfter(NextFrame{}, "routine 1"));
        // A wait of zero seconds ends in the same frame as the wait for the next one, and the two
        // resume in the order they were started.
        a.StartRoutine(a.NoteAfter(Seconds{0}, "routine 2"));
    });
    Run::On(Run::Phase::Physics).Subscribe([this] { notes.emplace_back("physics"); });
    Scenes::Load("Stage");
    // Loading merely asks for the scene. Its builder runs in the next step, and the create hooks
    // wait until the builder has returned.
    EXPECT_TRUE(notes.empty());

    Run::Step();
    EXPECT_THAT(notes, ElementsAre("a wired", "a create", "conductor create", "conductor first", "a first", "physics",
                                   "conductor update", "a update", "a routine 1", "a routine 2", "a tween",
                                   "conductor late", "a late", "a end of frame"));
}

TEST_F(SceneTest, HooksWaitForActivationAndStopAtDestroy) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    const Handle<Witness> child = parent.AddChild("child").Add<Witness>(notes, "child");
    Run::Step();
    EXPECT_TRUE(notes.empty());

    // Activation brings the create hook. The destruction that follows before the frame shuts out
    // the first, update and late hooks, while the handle stays valid until the step.
    parent.SetActive(true);
    parent.Destroy();
    EXPECT_TRUE(child);
    Run::Step();
    EXPECT_FALSE(child);
    EXPECT_THAT(notes, ElementsAre("child create", "child destroy"));
}

TEST_F(SceneTest, ADeadObjectStaysReadableUntilItsLastHandleGoes) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPosition({1, 2, 3});
    Handle<Partner> held = parent.AddChild("child").Add<Partner>();
    held->score = 7;
    // The component is the token's one owner, so the weak pointer tells when the component is
    // freed.
    const std::weak_ptr<int> token = held->token = std::make_shared<int>();
    parent.Destroy();
    Run::Step(3);

    // Get reports the death, while the arrow still reaches the old values, even the position
    // inherited from the parent.
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(held->score, 7);
    EXPECT_EQ(held->Object().Position(), (Vec3{1, 2, 3}));
    held = nullptr;
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(Scenes::LingeringCount(), 0);
}

TEST_F(SceneTest, ALoadFreesMutualReferencesAndSparesWhatIsRunLong) {
    const Handle<Partner> a = SceneObject::Create("a").Add<Partner>();
    // The two handles form a ring, so neither component would ever lose its last handle by itself.
    // The load has to break it.
    a->other = SceneObject::Create("b").Add<Partner>();
    a->other->other = a;
    const std::weak_ptr<int> token = a->other->token = std::make_shared<int>();
    const Handle<SceneObject> lasting = SceneObject::Create("lasting");
    lasting->KeepAcrossScenes();
    // Left at 0 on purpose, since the load must bring the time scale back to 1.
    Time::SetScale(0);

    Scenes::Register("Next", [] {});
    Scenes::Load(0);
    Run::Step();
    EXPECT_TRUE(token.expired());
    // After a load the object is freed although a handle remains, so its use throws, unlike that
    // of an object that was merely destroyed.
    EXPECT_THROW(a->score = 1, std::logic_error);
    EXPECT_TRUE(lasting);
    EXPECT_EQ(Time::Scale(), 1);
}

// What a builder keeps, such as whether a check has been made once, lasts from one load to the next.
TEST_F(SceneTest, EachLoadRunsTheBuilderThatWasRegisteredAndNoCopy) {
    // The count lives inside the callable. If loads ran a copy, the notes would say "stage 1"
    // again and again.
    Scenes::Register("Stage", [this, builds = 0]() mutable { notes.push_back(fmt::format("stage {}", ++builds)); });
    Scenes::Load("Stage");
    Run::Step();
    Scenes::Load(0);
    Scenes::Register("Later", [] {});  // a load that waits is not moved by it
    Run::Step();
    Scenes::Load("Stage");
    Run::Step();
    EXPECT_THAT(notes, ElementsAre("stage 1", "stage 2", "stage 3"));
}

TEST_F(SceneTest, SubscribersMayLeaveOrDieWhileAnEventIsRaised) {
    Event<> event;
    Witness& a = AddWitness("a");
    Witness& b = AddWitness("b");
    Witness& c = AddWitness("c");
    // Takes itself and b off the list while the list is being worked through. b was still to come
    // and must stay silent, and c must not be skipped.
    event.Subscribe(a, [&] {
        a.Note("heard");
        event.Unsubscribe(a);
        event.Unsubscribe(b);
    });
    event.Subscribe(b, [&] { b.Note("heard"); });
    event.Subscribe(c, [&] { c.Note("heard"); });
    // Tied to c like a subscription, so the call does nothing once c has been destroyed.
    const auto bound = Bind(c, [&] { c.Note("called"); });
    notes.clear();
    event.Raise();
    EXPECT_THAT(notes, ElementsAre("a heard", "c heard"));

    c.Object().Destroy();
    Run::Step();
    notes.clear();
    event.Raise();
    bound();
    EXPECT_TRUE(notes.empty());
}

TEST_F(SceneTest, ReparentingKeepsTheLocalOrTheWorldPlace) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetRotation(Quat::AngleAxis(90, Vec3::Up));
    parent.SetLocalScale(2);
    SceneObject& object = SceneObject::Create("object");
    object.SetPosition(Vec3::Forward);

    // The object keeps its place and its size of one in the world, which under a parent of scale 2
    // means a local scale of one half.
    object.SetParent(&parent, SceneObject::Keep::World);
    EXPECT_LT(Distance(object.Position(), Vec3::Forward), 1e-5);
    EXPECT_LT(Distance(object.WorldScale(), Vec3::One), 1e-5);
    // Now the parent counts: (0, 0, 1) is doubled to (0, 0, 2), turned a quarter about the
    // vertical to (2, 0, 0) and lifted with the parent to (2, 1, 0).
    object.SetLocalPosition(Vec3::Forward);
    parent.SetPosition(Vec3::Up);
    EXPECT_LT(Distance(object.Position(), {2, 1, 0}), 1e-5);
}

struct Consumer : IInitializable {
    // Remembers whether the partner could be had at this very moment, as it would be there later
    // in any case.
    void Initialize() override { sawPartner = static_cast<bool>(partner); }

    Injected<Partner> partner;
    bool sawPartner = false;
};

struct TestInstaller : Installer {
    void InstallBindings(InjectionContainer& container) override {
        // Bound before the service it needs. If services were initialised as they are made, the
        // partner would still be missing then.
        container.Bind<Consumer>();
        container.BindFromTemplate<Partner>({"partner", [](SceneObject& object) { object.Add<Partner>().score = 3; }});
    }
};

TEST_F(SceneTest, AContainerMakesAllItsServicesBeforeInitialisingAny) {
    // Made while there is no container. It is empty now, finds the service once the context exists
    // and is empty again after the context has gone.
    const Injected<Consumer> consumer;
    EXPECT_FALSE(consumer);
    SceneObject& context = Instantiate({"context", [](SceneObject& object) {
                                            object.Add<InjectionContainer>();
                                            object.Add<TestInstaller>();
                                        }});
    EXPECT_TRUE(consumer->sawPartner);
    EXPECT_EQ(consumer->partner->score, 3);

    context.Destroy();
    Run::Step();
    EXPECT_FALSE(consumer);
}

}  // namespace
}  // namespace frelm
