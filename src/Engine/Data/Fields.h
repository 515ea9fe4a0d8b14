#pragma once

#include "Engine/Core/TypeId.h"
#include "Engine/Data/Json.h"

/// Lists a type's authored or saved members, once, for templates, settings, remote values and saves alike. It goes
/// in the public section. Where names must differ, write `void Describe(auto& fields)` and call `fields.Add`.
#define FIELDS(...)                                                                                                    \
    void Describe(auto& fields) {                                                                                      \
        fields.AddAll(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                        \
    }

/// The member `goldCosts` is "gold_costs" in the text.
#define FIELDS_SNAKE_CASE(...)                                                                                         \
    void Describe(auto& fields) {                                                                                      \
        fields.usesSnakeCase = true;                                                                                   \
        fields.AddAll(#__VA_ARGS__, __VA_ARGS__);                                                                      \
    }

/// The base's fields first. A class that adds none needs no list.
#define FIELDS_WITH_BASE(Base, ...)                                                                                    \
    void Describe(auto& fields) {                                                                                      \
        Base::Describe(fields);                                                                                        \
        fields.AddAll(#__VA_ARGS__, __VA_ARGS__);                                                                      \
    }

namespace Velkor {

class SceneObject;

enum class Strictness {
    /// Saves and remote values: unknown members are passed over.
    Lenient,
    /// Content: an unknown member is a mistake.
    Strict,
};

/// Knows where in which source it is reading, for the error message.
class Reader {
public:
    Reader(std::string_view source, Strictness strictness, SceneObject* object = nullptr)
        : strictness(strictness), object(object), _source(source) {}

    [[noreturn]] void Fail(std::string_view problem) const;

    /// Steps into a member or an item for as long as it lives.
    class Step {
    public:
        Step(Reader& reader, std::string_view member, int line);
        Step(Reader& reader, size_t index, int line);
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() { _reader._step = _outer; }

    private:
        friend Reader;
        Reader& _reader;
        const Step* _outer;
        std::string_view _member;
        size_t _index = 0;
        int _line;
    };

    const Strictness strictness;
    /// While a template is read: the object whose references are being found.
    SceneObject* const object;

private:
    std::string_view _source;
    const Step* _step = nullptr;
};

/// Specialise it to make a type usable as a field:
///   static void Read(T&, const Json&, Reader&);           never given null, unless `isNullable` is defined
///   static Json Write(const T&);                          if it is ever saved
///   static void Link(T&, std::string_view name, Reader&); if it finds its own value when a template names none
template <class T>
struct FieldCodec;

template <class T>
void ReadValue(T& value, const Json& json, Reader& reader) {
    if (!json.IsNull() || requires { FieldCodec<T>::isNullable; })
        FieldCodec<T>::Read(value, json, reader);
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { FieldCodec<T>::Write(value); })
        return FieldCodec<T>::Write(value);
    else
        return {};
}

/// The members of one object, as its `Describe` lists them.
class FieldList {
public:
    struct Field {
        std::string_view name;
        void* address;
        void (*read)(void*, const Json&, Reader&);
        Json (*write)(const void*);
        void (*link)(void*, std::string_view, Reader&);
        /// Not written while it is null, false or 0.
        bool omitsDefault = false;
    };

    bool usesSnakeCase = false;
    /// Null members are not written.
    bool omitsNulls = false;

    template <class T>
    Field& Add(std::string_view name, T& member) {
        return Push({name, &member, &Erased<T>::Read, &Erased<T>::Write, &Erased<T>::Link});
    }

    /// `names` is the members' names with commas between.
    template <class... T>
    void AddAll([[maybe_unused]] std::string_view names, T&... members) {
        (Add(TakeName(names), members), ...);
    }

    /// Names match whatever their case. Members that the text lacks keep their values.
    void Read(const Json& json, Reader& reader) const;
    Json Write() const;
    const Field* Find(std::string_view name) const;

private:
    template <class T>
    struct Erased {
        static void Read(void* at, const Json& json, Reader& reader) { ReadValue(*static_cast<T*>(at), json, reader); }
        static Json Write(const void* at) { return ToJson(*static_cast<const T*>(at)); }
        static void Link(void* at, std::string_view name, Reader& reader) {
            if constexpr (requires { &FieldCodec<T>::Link; })
                FieldCodec<T>::Link(*static_cast<T*>(at), name, reader);
        }
    };

    Field& Push(const Field& field);
    static std::string_view TakeName(std::string_view& names);

    std::vector<Field> _fields;
};

template <class T>
concept Record = requires(T& record, FieldList& fields) { record.Describe(fields); };

template <Record T>
struct FieldCodec<T> {
    static FieldList FieldsOf(T& record) {
        FieldList fields;
        record.Describe(fields);
        return fields;
    }

    static void Read(T& record, const Json& json, Reader& reader) { FieldsOf(record).Read(json, reader); }
    static Json Write(const T& record) { return FieldsOf(const_cast<T&>(record)).Write(); }
    static void Link(T& record, std::string_view, Reader& reader) { Read(record, Json::Object(), reader); }
};

/// Lays the JSON over `value`. Throws a `DataError`, after which `value` may be partly read.
template <class T>
void ReadJson(T& value, const Json& json, std::string_view source, Strictness strictness = Strictness::Lenient) {
    Reader reader(source, strictness);
    ReadValue(value, json, reader);
}

/// Throws a `DataError`. The text `null` gives a default value; ask for a `std::optional` to tell.
template <class T>
T ParseJson(std::string_view text, std::string_view source, Strictness strictness = Strictness::Lenient) {
    T value{};
    ReadJson(value, Json::Parse(text, source), source, strictness);
    return value;
}

} // namespace Velkor
