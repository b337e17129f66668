// Every message class of the protocol, with the codes that name them.
#pragma once

#include "MessageCodes.h"

#include "Achieve.pb.h"
#include "Activity.pb.h"
#include "Arena.pb.h"
#include "Bag.pb.h"
#include "BaseMsg.pb.h"
#include "Battle.pb.h"
#include "Common.pb.h"
#include "Format.pb.h"
#include "Login.pb.h"
#include "LoginService.pb.h"
#include "Mail.pb.h"
#include "Pet.pb.h"
#include "Rank.pb.h"
#include "Role.pb.h"
#include "Shop.pb.h"
#include "Skill.pb.h"
#include "Tower.pb.h"
