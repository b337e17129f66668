// A general's row in the list of the generals screen, and what the screen hands to the panels that it opens for him.
#pragma once

#include "Messages.h"
#include "core/data/UnitRecords.h"
#include "core/ui/Screen.h"

namespace kestal {

/// A general for whoever outlives an answer: his state is looked up each time.
struct GeneralRef {
    GeneralRef() = default;
    explicit GeneralRef(const MsgBeanPet& general);

    /// Null once he is gone.
    const MsgBeanPet* pet() const;
    std::string name() const { return heroValue ? heroValue->f_name : ""; }

    std::int64_t id = 0;
    Handle<HeroValue> heroValue;  ///< null when the tables do not know him
};

inline bool isFielded(const MsgBeanPet& pet) { return pet.position() > 0; }

class HeroListItem : public RowWidget {
public:
    static HeroListItem* create(Widget* row) { return make<HeroListItem>(row); }

    /// Starts unselected.
    void setInfo(const MsgBeanPet& pet);
    void updateInfo();
    void setSelected(bool selected);

    GeneralRef general;
};

}  // namespace kestal
