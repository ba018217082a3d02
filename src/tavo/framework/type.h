// What the engine knows of a class: constant data, derived from the class at compile time.
#ifndef TAVO_FRAMEWORK_TYPE_H
#define TAVO_FRAMEWORK_TYPE_H

#include <type_traits>

#include "tavo/framework/runtime.h"

namespace tavo::detail {

enum class Kind : unsigned char { Boolean, Integer, Enumerated, String, Record, List };

/// Asks for a record whose pointers are all null. Decoding and copying start from one, since they
/// would only throw away the records that `Init` allocates.
struct Bare {};

struct Type {
  Kind kind;
  AsnType* (*create)();  ///< A new value of this class; bare, if it is a record.
};

struct Field;

struct RecordType : Type {
  const char* name;
  const char* module;
  int firstCode;   ///< Of the first mandatory field; the others count down from it.
  int lengthCode;  ///< Follows the fields' codes, and is followed by the wrong-tag code.
  const Field* firstField;
  const Field* optionalTail;  ///< No field from here on is mandatory.
  const Field* endField;
};

/// Refers to a function that is called with each element of a list, without allocating.
class Visitor {
 public:
  template <class Function>
  Visitor(const Function& function)
      : function_(&function), call_([](const void* target, const AsnType& element) {
          (*static_cast<const Function*>(target))(element);
        }) {}

  void operator()(const AsnType& element) const { call_(function_, element); }

 private:
  const void* function_;
  void (*call_)(const void*, const AsnType&);
};

struct ListType : Type {
  const Type* element;
  AsnType& (*append)(AsnType& list);  ///< Adds a value like those of `element->create`.
  void (*clear)(AsnType& list);
  void (*swap)(AsnType& list, AsnType& other);
  void (*forEach)(const AsnType& list, Visitor visit);
  void (*forEachBackwards)(const AsnType& list, Visitor visit);
};

template <class T, class = void>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<T, std::void_t<typename T::value_type>> = true;

template <class T>
inline constexpr Kind kKindOf = std::is_base_of_v<AsnBool, T>   ? Kind::Boolean
                                : std::is_base_of_v<AsnEnum, T> ? Kind::Enumerated
                                : std::is_base_of_v<AsnInt, T>  ? Kind::Integer
                                : std::is_base_of_v<AsnOcts, T> ? Kind::String
                                : kIsList<T>                    ? Kind::List
                                                                : Kind::Record;

template <class T>
AsnType* create() {
  if constexpr (kKindOf<T> == Kind::Record) {
    return new T(Bare{});
  } else {
    return new T;
  }
}

/// The only code that is compiled once for each element class.
template <class T>
struct Elements {
  using List = ::AsnSeqOf<T>;

  static AsnType& append(AsnType& list) {
    if constexpr (kKindOf<T> == Kind::Record) {
      return static_cast<List&>(list).emplace_back(Bare{});
    } else {
      return static_cast<List&>(list).emplace_back();
    }
  }

  static void clear(AsnType& list) { static_cast<List&>(list).clear(); }

  static void swap(AsnType& list, AsnType& other) {
    static_cast<List&>(list).swap(static_cast<List&>(other));
  }

  static void forEach(const AsnType& list, Visitor visit) {
    for (const T& element : static_cast<const List&>(list)) visit(element);
  }

  static void forEachBackwards(const AsnType& list, Visitor visit) {
    const auto& elements = static_cast<const List&>(list);
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) visit(*element);
  }
};

template <class T>
constexpr const Type* typeOf();

template <class T>
inline constexpr Type kValueType{kKindOf<T>, create<T>};

template <class List, class T = typename List::value_type>
inline constexpr ListType kListType{
    {Kind::List, create<List>},
    typeOf<T>(),
    Elements<T>::append,
    Elements<T>::clear,
    Elements<T>::swap,
    Elements<T>::forEach,
    Elements<T>::forEachBackwards,
};

template <class T>
constexpr const Type* typeOf() {
  if constexpr (kKindOf<T> == Kind::Record) {
    return &T::kType;
  } else if constexpr (kKindOf<T> == Kind::List) {
    return &kListType<T>;
  } else {
    return &kValueType<T>;
  }
}

}  // namespace tavo::detail

#endif
