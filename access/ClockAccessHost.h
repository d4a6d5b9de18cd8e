#pragma once

class DeskClock;

// What the accessible tree needs of the widget that shows a desk clock: the models it reads,
// and the planner's figures, which it can focus and step.
class ClockAccessHost {
  public:
    virtual const DeskClock& Clock() const = 0;
    // The figure that has the keyboard focus, in the layout's reading order; -1 for none.
    virtual int FocusedFigure() const = 0;
    virtual void FocusFigure(int figure) = 0;
    // Exactly what a press and release of a button on the figure does: stepSign +1 the left
    // button (forward), -1 the right one (back).
    virtual void StepFigure(int figure, int stepSign) = 0;

  protected:
    ~ClockAccessHost() = default;
};
