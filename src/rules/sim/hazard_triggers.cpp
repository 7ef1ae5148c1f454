#include "rules/sim/hazard_triggers.h"

#include "rules/sim/rides_hazards_motion.h"

namespace tolvarin {
namespace {

// Going out the row is outBase + t for t = 0..outLast; coming back it is
// backBase - t up to t = period - 2; at t = period - 1 the hazard rests and re-arms.
struct TriggeredHazard {
  int16_t map;
  int slot;
  int32_t restX, restY;
  int32_t period;
  int32_t outLast, outBase;
  int32_t backBase;
};

constexpr TriggeredHazard kTriggered[] = {
    {29, 0, 94, 10, 38, 18, 10, 48}, {32, 0, 89, 25, 24, 11, 26, 48}, {34, 0, 98, 34, 20, 9, 35, 53},
    {75, 2, 45, 44, 30, 14, 45, 73}, {79, 0, 69, 39, 44, 20, 40, 82}, {81, 0, 67, 36, 62, 29, 37, 97},
};

const TriggeredHazard* TriggeredOn(int16_t map) {
  for (const TriggeredHazard& h : kTriggered)
    if (h.map == map) return &h;
  return nullptr;
}

}  // namespace

void MoveTriggeredHazard(Game& game) {
  const TriggeredHazard* h = TriggeredOn(game.CurMap);
  if (h == nullptr) return;
  TilePos& slot = game.Hazards[h->slot];
  slot = {static_cast<float>(h->restX), static_cast<float>(h->restY)};

  int32_t& trigger = game.EventState.TriggerStep;
  const int32_t step = motion::Step5(game.FrameCount);
  if (trigger < 1) {
    // Set off this frame; the trip shows from the next frame on.
    if (game.Player.X == static_cast<float>(h->restX)) trigger = step;
    return;
  }
  // Wrap keeps t in 0..period - 1 even if the counter stood behind the trigger.
  const int32_t t = motion::Wrap(step - trigger, h->period);
  if (t == h->period - 1) {
    trigger = 0;
    return;
  }
  const int32_t row = t <= h->outLast ? h->outBase + t : h->backBase - t;
  slot.Y = static_cast<float>(row);
}

}  // namespace tolvarin
