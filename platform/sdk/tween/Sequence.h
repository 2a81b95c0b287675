#pragma once
// A timeline of tweens, pauses and callbacks, run as one tween (with its own delay, loops, completion and
// kill). Items are placed at the end (Append...) or at a time (Insert...); a nested tween takes its own
// delay and loops with it, but not an endless loop. Build it before it first runs; a tween can belong to
// one sequence only and must not have run on its own.
//
// Callbacks run when the timeline passes their time, forwards or (in a Yoyo cycle) backwards, in timeline
// order; a callback at 0 runs at the start of every forward cycle. Killing the sequence from a callback
// stops the rest of that pass. Restart and Incremental loops rewind the nested tweens to their start
// values at the start of each cycle.

#include <functional>
#include <memory>
#include <vector>

#include "platform/sdk/tween/Tween.h"

namespace sdk {

class Sequence final : public Tween {
  public:
    Sequence() = default;

    /// Throws ArgumentNullException for a null tween, InvalidOperationException for one that is endless,
    /// already nested, has run, or when this sequence has started.
    Sequence& Append(std::shared_ptr<Tween> tween);
    /// At `atTime` seconds from the sequence's start; the same checks as Append.
    Sequence& Insert(float atTime, std::shared_ptr<Tween> tween);
    /// A pause of `seconds` at the end.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

    float Duration() const override { return static_cast<float>(length_); }

  private:
    struct Item {
        double start = 0.0;
        double span = 0.0;
        std::shared_ptr<Tween> tween;  ///< or
        std::function<void()> callback;
    };

    void Place(double at, Item item);
    void CheckOpen() const;
    void Show(int cycle, double time, bool jump) override;
    void Rewound() override;
    void Rewind();
    void Call(const Item& item);

    std::vector<Item> items_;  ///< by start time; equal times keep the order they were added
    double length_ = 0.0;
    double lastTime_ = 0.0;
    bool fromStart_ = true;  ///< the next forward move includes items at lastTime_ itself
};

}  // namespace sdk
