#pragma once
// Status-line hints and tooltips. Moving the mouse over a control writes its
// hint sentence into its form's status panel (lblStatus) and then runs the
// control's MouseMove handler, which may write its own text instead.
#include <QString>

namespace platform {

class Control;

// The tag prefix that marks a tooltip.
inline constexpr const char* TooltipTagPrefix = "DBTTip:";

// The tooltip a tag carries, or the empty text.
QString tooltipFromTag(const QString& tag);

// Writes the control's hint into its form's status panel (nothing when the
// control has no hint or the form no panel). Returns true when written.
bool showHint(const Control& control);

} // namespace platform
