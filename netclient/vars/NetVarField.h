#pragma once
// One synchronised variable as an object registers it: its mark, its type code from the C++ type, and access to
// its value. Types other than those of NetVarValue do not compile.

#include <functional>
#include <utility>

#include "netclient/vars/NetVarValue.h"
#include "netclient/vars/OrvaneVar.h"

namespace netclient {

struct NetVarField {
    OrvaneVar mark;
    varType type;
    std::function<NetVarValue()> read;
    std::function<void(const NetVarValue&)> write;

    // A field read and written in place; it must outlive the entity's variables.
    template <class T>
    static NetVarField Of(OrvaneVar mark, T& field) {
        return Of<T>(
            mark, [&field] { return field; }, [&field](const T& value) { field = value; });
    }
    // A value behind a getter and a setter.
    template <class T>
    static NetVarField Of(OrvaneVar mark, std::function<T()> get, std::function<void(const T&)> set) {
        return {mark, varTypeOf<T>(), [get = std::move(get)] { return NetVarValue(std::in_place_type<T>, get()); },
                [set = std::move(set)](const NetVarValue& value) { set(std::get<T>(value)); }};
    }
};

}  // namespace netclient
