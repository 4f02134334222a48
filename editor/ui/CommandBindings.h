#pragma once

#include "commands/SlideCommands.h"

#include <functional>
#include <optional>

class ActionTable;
class EditorSession;
class QWidget;

namespace CommandBindings {

using Slideshow = std::function<void(std::optional<SlideCommands::Start>)>;

// What each command of the table runs: the session's commands, and for the
// window's own (Exit, About, the slideshow) the window.
void bind(ActionTable &actions, EditorSession &session, QWidget *window, Slideshow slideshow);

} // namespace CommandBindings
