/*
 * Declares twelve fields under hand-given ids and schedules one call of Change.
 */
#include "netclient/scene/TestOrvaneVars.h"

namespace netclient {
namespace {

constexpr float kChangeDelay = 5.0f;

// Both flags are set, so a field marked this way goes in both directions.
OrvaneVar both(std::uint8_t id) { return {id, true, true}; }

}  // namespace

// Ids 1 to 11 follow the order of declaration; the vector takes 22.
void TestOrvaneVars::netVarFields(Fields& fields) {
    fields.add(both(1), _Int32, "Int32");
    fields.add(both(2), _String, "String");
    fields.add(both(3), _UInt32, "UInt32");
    fields.add(both(4), _Byte, "Byte");
    fields.add(both(5), _Double, "Double");
    fields.add(both(6), _Boolean, "Boolean");
    fields.add(both(7), _Single, "Single");
    fields.add(both(8), _Int64, "Int64");
    fields.add(both(9), _UInt64, "UInt64");
    fields.add(both(10), _Int16, "Int16");
    fields.add(both(11), _UInt16, "UInt16");
    fields.add(both(22), test, "Vector3");
}

void TestOrvaneVars::start() {
    invoke(
        "Change", [this] { Change(); }, kChangeDelay);
}

}  // namespace netclient
