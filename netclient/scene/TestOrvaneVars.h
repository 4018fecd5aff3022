#pragma once
// A test component with a synchronised field of every kind the variables carry, sent and accepted, and an engine
// vector, which they do not carry.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "netclient/scene/NetVarsComponent.h"

namespace netclient {

class TestOrvaneVars : public engine::Behaviour, public NetVarsComponent {
public:
    std::int32_t _Int32 = 1;
    std::string _String;
    std::uint32_t _UInt32 = 3;
    std::uint8_t _Byte = 4;
    double _Double = 5;
    bool _Boolean = false;
    float _Single = 7;
    std::int64_t _Int64 = 8;
    std::uint64_t _UInt64 = 9;
    std::int16_t _Int16 = 10;
    std::uint16_t _UInt16 = 11;
    engine::Vector3 test;

    ENGINE_REFLECT(TestOrvaneVars)

    void netVarFields(Fields& fields) override;
    // Calls Change after 5 s.
    void start() override;
    // Changes nothing.
    void Change() {}
};

}  // namespace netclient
