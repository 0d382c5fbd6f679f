/*
 * Tests routines, tweens, sequences, spline followers and steering by stepping the engine through
 * frames of a sixtieth of a second. Counter is the probe for routines: it counts once at the start
 * and once after each wait, so its count is one more than the waits that have ended. Expected
 * values follow from the number of frames stepped.
 */
#include <gmock/gmock.h>

#include "engine/motion/Spline.h"
#include "engine/motion/Steering.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

using testing::ElementsAre;

struct Counter : Component {
    template <class Wait>
    Routine Count(Wait wait) {
        // The loop never ends by itself, so a routine stops only when it is stopped from outside.
        for (;;) {
            ++count;
            co_await wait;
        }
    }

    int count = 0;
};

class MotionTest : public EngineTest {
protected:
    static Handle<Counter> MakeCounter() { return SceneObject::Create("counter").Add<Counter>(); }
};

TEST_F(MotionTest, ARoutineRunsAtOnceAndWaitsWholeFrames) {
    const auto counter = MakeCounter();
    // The wait is three frames long, and rounding must not push it into a fourth. Nine waits end
    // within 29 frames, which makes 10 with the first count, and the thirtieth frame ends the
    // tenth wait.
    counter->StartRoutine(counter->Count(Seconds{0.016666668f * 3}));
    EXPECT_EQ(counter->count, 1);
    Run::Step(29);
    EXPECT_EQ(counter->count, 10);
    Run::Step();
    EXPECT_EQ(counter->count, 11);
}

TEST_F(MotionTest, RoutinesEndForGoodWithTheirOwner) {
    const std::function<void(Counter&, RoutineHandle)> endings[] = {
        [](Counter&, RoutineHandle routine) { routine.Stop(); },
        [](Counter& c, const RoutineHandle&) { c.StopAllRoutines(); },
        [](Counter& c, const RoutineHandle&) { c.Object().Destroy(); },
        [](Counter& c, const RoutineHandle&) {
            // Switching the object on again must not revive the routine.
            c.Object().SetActive(false);
            c.Object().SetActive(true);
        }};
    for (const auto& end : endings) {
        const auto counter = MakeCounter();
        const RoutineHandle routine = counter->StartRoutine(counter->Count(Seconds{0.05}));
        EXPECT_TRUE(routine);
        end(*counter, routine);
        // The wait is three frames, so a routine that was still alive would have counted again
        // within these ten.
        Run::Step(10);
        EXPECT_EQ(counter->count, 1);
        EXPECT_FALSE(routine);
    }
}

TEST_F(MotionTest, OnlyFramesAndRealTimeGoOnWhileGameTimeStands) {
    const auto game = MakeCounter();
    const auto real = MakeCounter();
    const auto frames = MakeCounter();
    game->StartRoutine(game->Count(Seconds{0.5}));
    real->StartRoutine(real->Count(RealSeconds{0.5}));
    frames->StartRoutine(frames->Count(NextFrame{}));
    Tweens::Move(game->Object(), Vec3::One, 0.5f);
    Tweens::Move(real->Object(), Vec3::One, 0.5f).InRealTime();

    const Time::Freeze freeze;
    // Setting the scale while the freeze is held must not let game time run.
    Time::SetScale(1);
    Run::Step(30);
    // Thirty frames are half a second: the real wait has ended once, the frame wait thirty times
    // and the game wait not at all.
    EXPECT_EQ(game->count, 1);
    EXPECT_EQ(real->count, 2);
    EXPECT_EQ(frames->count, 31);
    EXPECT_EQ(game->Object().Position(), Vec3::Zero);
    EXPECT_EQ(real->Object().Position(), Vec3::One);
}

TEST_F(MotionTest, ATweenReadsItsStartAfterItsDelayAndEasesOut) {
    SceneObject& object = SceneObject::Create("object");
    Tweens::Move(object, {10, 0, 0}, 1).SetDelay(0.5f);
    Run::Step(10);
    // Moved within the 30 frames of delay, so the tween has to start from 2 and not from 0.
    object.SetPosition({2, 0, 0});
    Run::Step(50);
    // Of the 60 frames, 30 are delay and 30 are half of the tween. Easing out has then covered 1 -
    // 0.5 * 0.5 = 0.75 of the 8 units from 2 to 10.
    EXPECT_NEAR(object.Position().x, 2 + 8 * 0.75, 1e-4);
}

TEST_F(MotionTest, ASequenceCarriesLeftOverTimeIntoItsNextStep) {
    SceneObject& object = SceneObject::Create("object");
    const Sequence sequence(object);
    // Each wait is shorter than a frame. Together they last half a second, but would take 100
    // frames if each used up a whole one.
    for (int i = 0; i < 100; ++i) sequence.Wait(0.005f);
    sequence.Append(Tweens::Move(object, Vec3::One, 0.25f))
        .Join(Tweens::Scale(object, 3, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Move(object, Vec3::Zero, 0.5f).SetEase(Ease::Linear));
    // At 0.75 seconds the waits and the first move are over. The joined scale began together with
    // that move and is halfway from 1 to 3.
    Run::Step(45);
    EXPECT_EQ(object.Position(), Vec3::One);
    EXPECT_NEAR(object.LocalScale().x, 2, 1e-3);
    // The last move waits for the longer of the joined pair, which ends at 1 second. At 1.25
    // seconds it is halfway back to zero.
    Run::Step(30);
    EXPECT_NEAR(object.Position().x, 0.5, 1e-3);
}

TEST_F(MotionTest, CompletingRunsEveryCallbackAndKillingOrDyingRunsNone) {
    std::vector<int> calls;
    const auto play = [&calls](SceneObject& object) {
        return Sequence(object)
            .Append(Tweens::Scale(object, 2, 1).OnComplete([&] { calls.push_back(1); }))
            .Call([&] { calls.push_back(2); })
            .Append(Tweens::PunchScale(object, Vec3::One, 1))
            .OnComplete([&] { calls.push_back(3); });
    };
    SceneObject& completed = SceneObject::Create("completed");
    SceneObject& destroyed = SceneObject::Create("destroyed");
    const Tween tweens[] = {play(completed), play(SceneObject::Create("killed")), play(destroyed)};
    // Five frames leave all three in their first tween, before a callback is due.
    Run::Step(5);
    tweens[0].Complete();
    tweens[1].Kill();
    destroyed.Destroy();
    // The punch ends at the scale it started from, so the 2 of the first tween remains.
    EXPECT_EQ(completed.LocalScale(), Vec3::One * 2);

    // Long enough for the killed and destroyed sequences to have played their two seconds, had
    // they gone on. Completing the finished one again must not repeat its callbacks.
    Run::Step(200);
    tweens[0].Complete();
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
    for (const Tween& tween : tweens) EXPECT_FALSE(tween);
}

TEST_F(MotionTest, AFollowerKeepsItsSpeedOverUnevenPoints) {
    auto& spline = SceneObject::Create("path").Add<Spline>();
    // The gaps are 4, 2 and 8 units, so a follower that took equal time for each would change
    // speed at the points.
    spline.SetPoints({{0, 0, 0}, {0, 0, 4}, {0, 0, 6}, {0, 0, 14}});
    auto& follower = SceneObject::Create("walker").Add<SplineFollower>();
    follower.spline = spline;
    follower.followSpeed = 3;
    follower.SetDistance(2);
    // From 2, a second at speed 3 adds 3 units each time, until the follower stays at the end of
    // the path.
    for (const float expected : {5.0f, 8.0f, 11.0f, 14.0f, 14.0f}) {
        Run::Step(60);
        EXPECT_NEAR(follower.Object().Position().z, expected, 0.02);
    }
}

TEST_F(MotionTest, SteeringGoesRoundADangerAndReachesItsInterest) {
    SceneObject& goal = SceneObject::Create("goal");
    goal.SetPosition({0, 10, 0});
    SceneObject& hazard = SceneObject::Create("hazard");
    // Halfway along the straight line to the goal, so heading directly there would break the
    // distance check in the loop.
    hazard.SetPosition({0, 5, 0});
    SceneObject& agent = SceneObject::Create("agent");
    const auto& context = agent.Add<SteeringContext>();
    agent.Add<SeekBehaviour>().targets = {goal};
    auto& wary = agent.Add<SeekBehaviour>();
    wary.objective = SeekBehaviour::Objective::Danger;
    wary.targets = {hazard};

    // With a heading of length 1, 150 steps cover 15 units, which leaves 5 for the detour on a
    // direct way of 10.
    for (int step = 0; step < 150 && Distance(agent.Position(), goal.Position()) > 0.1f; ++step) {
        const Vec3 heading = ToVec3(context.DecidedDirection());
        // The agent keeps facing along Z and turns its up side to the heading, as it moves in the
        // XY plane.
        agent.SetRotation(Quat::Look(Vec3::Forward, heading));
        agent.SetPosition(agent.Position() + heading * 0.1f);
        ASSERT_GT(Distance(agent.Position(), hazard.Position()), 1);
    }
    EXPECT_LE(Distance(agent.Position(), goal.Position()), 0.1f);
}

}  // namespace
}  // namespace frelm
