// Frame animations from numbered frames, built once and then found by their name.
#pragma once

#include "render/Pictures.h"
#include "scene/Action.h"

namespace kestal::ActionUtils {

/// `format` names the frames, as in "caidao_daiji_%04d.png"; those that are missing are left out. For a name that is
/// known already the other arguments do not matter.
Animation* createAnimation(float delayPerFrame, int first, int last, const std::string& format,
                           const std::string& name);

/// Null for no actions.
Action* createActionSequence(const std::vector<Action*>& actions, bool repeatForever);

}  // namespace kestal::ActionUtils
