#pragma once
// A component with synchronised fields: an entity's SceneNetEntity registers them with the entity's variables at
// start. A field of a type the variables cannot carry is skipped with the line "<type name> not support" on the
// standard output.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "netclient/vars/NetVarField.h"
#include "netclient/vars/NetVarValue.h"
#include "netclient/vars/OrvaneVar.h"

namespace netclient {

class NetVarsComponent {
public:
    class Fields {
    public:
        // The field under its mark; `typeName` names its type for the line of an unsupported one.
        template <class T>
        void add(OrvaneVar mark, T& field, std::string_view typeName) {
            if constexpr (isNetVarType<T>) {
                fields_.push_back(NetVarField::Of(mark, field));
            } else {
                std::printf("%s not support\n", std::string(typeName).c_str());
            }
        }
        const std::vector<NetVarField>& list() const { return fields_; }

    private:
        std::vector<NetVarField> fields_;
    };

    virtual ~NetVarsComponent() = default;
    // Adds the component's synchronised fields in their order.
    virtual void netVarFields(Fields& fields) = 0;
};

}  // namespace netclient
