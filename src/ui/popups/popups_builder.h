// The catalogue of popups.
#pragma once

#include "ui/popups/popup_parameters.h"

namespace lumbrel {

struct PopupsBuilder {
    // A fresh record, which shows the settings of this moment. Throws std::invalid_argument for a type that
    // the catalogue does not have.
    static PopupParameters Build(PopupType type);
};

}  // namespace lumbrel
