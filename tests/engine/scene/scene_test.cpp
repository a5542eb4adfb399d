/*
 * Runs small scenes frame by frame and checks what is called and when, mostly by reading a shared
 * diary of lines such as "x start". Diarist writes a line as it wakes, starts, is enabled,
 * disabled or destroyed, and tests add more through its `onUpdate`, tasks and delayed calls. The
 * Scene fixture empties the diary before each test, and Started does so again once an object's
 * first frame is over. Tests that provoke a fault also set `expectedFaults`.
 */
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/mailbox.h"
#include "engine/support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Global, so that it outlives the objects: lines about a destruction are read after the object is
// gone.
std::vector<std::string> diary;

class Diarist : public Behaviour {
 public:
  explicit Diarist(int order = 0) : order_(order) {}
  std::function<void()> onUpdate;

  // `what` is taken by value because the coroutine keeps it through the wait, when a caller's
  // temporary would be gone.
  Task NoteAfter(double seconds, std::string what) {
    co_await Seconds{seconds};
    Note(what);
  }
  void Note(const std::string& what) { diary.push_back(Self()->Name() + " " + what); }

 private:
  int Order() const override { return order_; }
  void Wake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Update() override {
    if (onUpdate) onUpdate();
  }

  int order_;
};

class Scene : public Stage {
 protected:
  Scene() { diary.clear(); }

  // Runs one frame so that wake, enable and start are over, and the diary then holds only what the
  // test causes.
  Ref<Diarist> Started(std::string_view name) {
    const Ref<Diarist> diarist = CreateObject(name)->Add<Diarist>();
    Frames(1);
    diary.clear();
    return diarist;
  }
};

TEST_F(Scene, BehavioursWakeAndStartInTheirOrderAndHiddenOnesWhenFirstShown) {
  Node hidden;
  // The objects are created together before any wakes, which is why "early", created second, can
  // still wake first.
  Assemble([&] {
    CreateObject("late")->Add<Diarist>(1);
    CreateObject("early")->Add<Diarist>(-1);
    hidden = CreateObject("hidden");
    hidden->Add<Diarist>();
    hidden->Hide();
  });
  Frames(1);
  // Each behaviour is woken and enabled before the next one wakes, but starts wait until all have
  // been through both. The hidden one writes nothing yet. The exchange empties the diary for the
  // second half.
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("early wake", "early enable", "late wake", "late enable",
                                                    "early start", "late start"));

  hidden->Show();
  Frames(1);
  hidden->Hide();
  hidden->Show();
  hidden->Destroy();
  Frames(1);
  // Wake and start happen once, at the first showing; showing again only enables. Destroying a
  // shown object disables it first.
  EXPECT_THAT(diary, ElementsAre("hidden wake", "hidden enable", "hidden start", "hidden disable",
                                 "hidden enable", "hidden disable", "hidden destroy"));
}

TEST_F(Scene, AFrameRunsItsPhasesInOrder) {
  struct Phases : Diarist {
    void PhysicsStep() override { Note("physics"); }
    void LateUpdate() override { Note("late"); }
    Task AtEnd() {
      co_await EndOfFrame{};
      Note("end");
    }
  };
  const Ref<Phases> phases = CreateObject("x")->Add<Phases>();
  // Drops the wake and enable lines already written by Add. The start is still to come, within the
  // frame.
  diary.clear();
  phases->onUpdate = [&] { phases->Note("update"); };
  phases->Run(phases->AtEnd());
  phases->Run(phases->NoteAfter(0, "task"));
  phases->After(0, [&] { phases->Note("call"); });
  Post([&] { phases->Note("mail"); });
  // A frame of 0.03 seconds holds exactly one physics step here. The delayed call comes before the
  // task although it was asked for later.
  engine.Frame(0.03f, [&] { phases->Note("draw"); });
  EXPECT_THAT(diary, ElementsAre("x mail", "x start", "x physics", "x update", "x call", "x task", "x late",
                                 "x draw", "x end"));
}

TEST_F(Scene, NamesAndTagsFindOnlyWhatIsShownButChildPathsFindAll) {
  const Node child = CreateObject("root")->AddChild("group")->AddChild("child");
  child->SetTag("marked");
  child->SetLayer(9);
  EXPECT_EQ(FindWithTag("marked"), child);
  child->Parent()->Hide();
  // Hiding the parent is enough to hide the child from searches by name, tag and layer.
  EXPECT_FALSE(Find("child") || FindWithTag("marked") || !AllOnLayer(9).empty());
  EXPECT_EQ(Find("root/group/child"), child);
}

TEST_F(Scene, ReparentingKeepsThePlaceInTheWorld) {
  const Node wheel = CreateObject("wheel", {1, 2});
  wheel->SetLocalRotation(90);
  wheel->SetLocalScale(2);
  const Node nail = CreateObject("nail", {1, 4});
  nail->SetParent(wheel);
  // The nail is (0, 2) from the wheel; undoing the turn of 90 degrees gives (2, 0), and the scale
  // of 2 makes it (1, 0).
  EXPECT_LT(Distance(nail->LocalPosition(), {1, 0}), 1e-5);
  wheel->SetLocalRotation(180);
  // At 180 degrees the local (1, 0) becomes (-2, 0), which added to (1, 2) gives (-1, 2).
  EXPECT_LT(Distance(nail->Position(), {-1, 2}), 1e-5);
}

TEST_F(Scene, AStaleReferenceIsAFaultWithItsLineAndTheGameGoesOn) {
  const Ref<Diarist> user = Started("user");
  const Node victim = CreateObject("victim");
  victim->Destroy();
  // Destruction takes effect with the frame, so the reference holds until then.
  EXPECT_TRUE(victim);
  Frames(1);
  // A new object may take the freed place, and the old reference must not come to mean it.
  CreateObject("heir to the slot");
  EXPECT_FALSE(victim);

  int updates = 0;
  // The lambda has to stay on the very next line, since the fault is expected to name it.
  const int line = __LINE__ + 1;
  user->onUpdate = [&] { ++updates, victim->Hide(); };
  Frames(2);
  // The fault ends only that one call, and the behaviour is updated again in the next frame. The
  // same fault from the same line is listed once.
  EXPECT_EQ(updates, 2);
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("scene_test.cpp:" + std::to_string(line))));
  expectedFaults = 1;
}

/// Takes its first step in its wake, then fails, as a reading that runs out of memory would.
class HalfMade : public Diarist {
  void Wake() override {
    Note("wake");
    Fail("no memory");
  }
};

TEST_F(Scene, AWakeThatFaultsLeavesNothingHalfMadeToBeCalled) {
  const Ref<Diarist> beside = Started("beside");
  const Node object = CreateObject("broken");
  const Ref<HalfMade> broken = object->Add<HalfMade>();
  broken->onUpdate = [&] { ADD_FAILURE() << "updated"; };
  Frames(2);
  object->Hide();
  object->Show();
  beside->Self()->Destroy();
  object->Destroy();
  Frames(1);
  // After the failed wake the broken object gets no enable, start, disable or destroy, even when
  // hidden, shown and destroyed. Its neighbour still gets both of its own.
  EXPECT_THAT(diary, ElementsAre("broken wake", "beside disable", "beside destroy"));
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("no memory")));
  expectedFaults = 1;
}

/// Fails halfway through its start, before what its updates need is in place.
class HalfStarted : public Diarist {
 public:
  std::unique_ptr<int> needed;

 private:
  void Start() override {
    Note("start");
    Fail("no memory");
  }
};

TEST_F(Scene, AStartThatFaultsLeavesNothingHalfMadeToBeUpdated) {
  const Node object = CreateObject("broken");
  const Ref<HalfStarted> broken = object->Add<HalfStarted>();
  // `needed` is still null after the failed start, so a single update would read through a null
  // pointer.
  broken->onUpdate = [&] { diary.push_back(std::to_string(*broken->needed)); };
  Frames(3);
  // Unlike after a failed wake, the behaviour was already enabled, so it is disabled and destroyed
  // in turn.
  EXPECT_THAT(
      diary, ElementsAre("broken wake", "broken enable", "broken start", "broken disable", "broken destroy"));
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("no memory")));
  expectedFaults = 1;
}

TEST_F(Scene, HidingEndsTasksButNotDelayedCallsAndDisablingEndsNeither) {
  const Ref<Diarist> hidden = Started("hidden");
  const Ref<Diarist> disabled = Started("disabled");
  for (const Ref<Diarist>& each : {hidden, disabled}) {
    each->Run(each->NoteAfter(0.5, "task"));
    // Captures the reference by value, because the call comes long after the loop variable is
    // gone.
    each->After(0.25, [each] { each->Note("call"); });
  }
  hidden->Self()->Hide();
  disabled->SetEnabled(false);
  diary.clear();
  // The wait of half a second ends in the thirtieth frame, so the frame before it shows the calls
  // alone.
  Frames(29);
  EXPECT_THAT(diary, ElementsAre("hidden call", "disabled call"));
  Frames(1);
  EXPECT_THAT(diary, ElementsAre("hidden call", "disabled call", "disabled task"));
}

TEST_F(Scene, ATaskThatHidesOrDestroysItsObjectRunsOnToItsNextWait) {
  const auto leave = [](Ref<Diarist> self, bool destroys) -> Task {
    co_await NextFrame{};
    destroys ? self->Self()->Destroy() : self->Self()->Hide();
    self->Note("goes on");
    co_await NextFrame{};
    // Writes to the diary directly, so the line would appear even if the object no longer existed.
    diary.push_back("too far");
  };
  for (const bool destroys : {false, true}) {
    const Ref<Diarist> diarist = Started("x");
    const TaskHandle task = diarist->Run(leave(diarist, destroys));
    Frames(3);
    // The diary also holds disable or destroy lines, which differ between the two rounds, so only
    // these two are checked.
    EXPECT_THAT(diary,
                testing::AllOf(testing::Contains("x goes on"), testing::Not(testing::Contains("too far"))));
    EXPECT_FALSE(task.IsRunning());
  }
}

TEST_F(Scene, AnAwaitedTaskEndsWithItsOwnBehaviourAndTheWaiterGoesOn) {
  const Ref<Diarist> waiter = Started("waiter");
  const Ref<Diarist> other = Started("other");
  // The references are parameters, not captures: the lambda is a temporary that is gone after this
  // statement, while parameters are kept with the coroutine.
  waiter->Run([](Ref<Diarist> self, Ref<Diarist> doomed) -> Task {
    // The wait of ten seconds is cut short by the destruction of `doomed`, and the waiter goes on
    // as if it had ended.
    co_await doomed->NoteAfter(10, "never");
    co_await self->Run(self->NoteAfter(0.1, "inner"));
    self->Note("outer");
  }(waiter, other));
  other->Self()->Destroy();
  Frames(12);
  EXPECT_THAT(diary, ElementsAre("other disable", "other destroy", "waiter inner", "waiter outer"));
}

TEST_F(Scene, AFaultInAnAwaitedTaskEndsTheWholeTask) {
  static constexpr auto broken = []() -> Task {
    co_await NextFrame{};
    // Requiring something that does not exist raises the fault, which must end the outer task too,
    // not just this one.
    Require("nothing");
  };
  const TaskHandle task = Started("x")->Run([]() -> Task {
    co_await broken();
    diary.push_back("too far");
  }());
  Frames(2);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_THAT(diary, testing::IsEmpty());
  expectedFaults = 1;
}

TEST_F(Scene, ALoadAskedForMidFrameHappensAtItsEndAndSparesWhatIsKept) {
  const Ref<Diarist> asker = Started("asker");
  const Ref<Diarist> kept = Started("kept");
  kept->Self()->KeepAcrossScenes();
  buildSecondScene = [] { CreateObject("new")->Add<Diarist>(); };
  asker->onUpdate = [] { LoadScene("second"); };
  // Reads "first" in the frame of the request, which shows that the scene does not change midway
  // through the updates.
  kept->onUpdate = [&] { kept->Note("in " + SceneName()); };
  Frames(2);
  // The new behaviour has started before the next updates run. `kept` is neither disabled nor
  // woken again.
  EXPECT_THAT(diary, ElementsAre("kept in first", "asker disable", "asker destroy", "new wake", "new enable",
                                 "new start", "kept in second"));
}

TEST_F(Scene, APreloadedSceneWaitsForItsActivation) {
  // With nothing preloaded, activation reports false and changes nothing.
  EXPECT_FALSE(ActivatePreloadedScene());
  PreloadScene("second");
  // However many frames pass, the scene stays until it is activated.
  Frames(10);
  EXPECT_EQ(SceneName(), "first");
  EXPECT_TRUE(ActivatePreloadedScene());
  Frames(2);
  EXPECT_EQ(SceneName(), "second");
}

}  // namespace
}  // namespace engine
