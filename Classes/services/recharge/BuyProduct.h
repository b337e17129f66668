// The first step of every purchase with money: hands a product of the server's list to the platform.
#pragma once

#include "core/sdk/CommonSdk.h"

namespace kestal {

inline void buyProduct(const std::string& id, const std::string& name, int price, const std::string& description) {
    CommonSdk::getInstance()->chongzhi(true, id, name, std::to_string(price), name, description, "");
}

}  // namespace kestal
