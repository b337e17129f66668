// Records of settings, prompts and tutorial steps.
#pragma once

#include "core/data/Record.h"

namespace kestal {

/// A setting (t_constant); Constants.h names them.
class ConstantValue : public RecordOf<ConstantValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_INT(f_value);
    KESTAL_TEXT(f_desc);
    KESTAL_TEXT(f_string_value);
};

/// A prompt that the server names by its id (t_message).
class MessageValue : public RecordOf<MessageValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_TEXT(f_content);
    KESTAL_INT(f_type);
};

/// A tutorial step (t_guide).
class GuideValue : public RecordOf<GuideValue> {
public:
    KESTAL_INT(f_id);
    KESTAL_INT(f_position_x);
    KESTAL_INT(f_position_y);
    KESTAL_TEXT(f_context);
    KESTAL_INT(f_need_level);
    KESTAL_INT(f_need_scene);  ///< the screen's or panel's id
    KESTAL_INT(f_pre_ID);
    KESTAL_INT(f_recoard);  ///< 1: the server is told when it is done
    KESTAL_INT(f_pause_resume);
    KESTAL_INT(f_is_manual);
    KESTAL_INT(f_arrow_type);
    KESTAL_INT(f_bigboard_x);
    KESTAL_INT(f_bigboard_y);
    KESTAL_INT(f_board_type);
    KESTAL_INT(f_arrow_direction);
    KESTAL_INT(f_guide_type);
    KESTAL_TEXT(f_button_name);  ///< the widget whose press ends it
};

}  // namespace kestal
