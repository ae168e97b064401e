#pragma once
// The index guard of a class that keeps a list behind a count a subclass may
// answer (ItemCount, LastIndex): the guard reads the list itself, so an
// overridden count never sends an index past its end. InList and InsertPlace
// say whether an index names an element or a place to insert at;
// ElementOrNil answers the element, or Nil (the element type's empty value)
// outside the list; ElementAt, CheckInList and CheckInsertPlace are the
// raising forms, with OutOfBoundsException outside the list. Their message
// is a text, or a function that makes it, called only when one raises.

#include "framework/core/Exceptions.h"

#include <QString>

#include <concepts>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

namespace fw {

// Whether index names an element of list: 0 .. its size - 1.
template <typename List>
constexpr bool InList(const List& list, int64_t index) {
  return index >= 0 && uint64_t(index) < uint64_t(std::size(list));
}

// Whether index is a place to insert at: 0 .. its size.
template <typename List>
constexpr bool InsertPlace(const List& list, int64_t index) {
  return index >= 0 && uint64_t(index) <= uint64_t(std::size(list));
}

// The element at index, or Nil outside the list.
template <typename List>
auto ElementOrNil(const List& list, int64_t index) -> std::remove_cvref_t<decltype(*std::begin(list))> {
  if (!InList(list, index)) return {};
  return *(std::begin(list) + index);
}

namespace detail {
template <typename Message>
[[noreturn]] void RaiseOutOfBounds(Message&& message) {
  if constexpr (std::invocable<Message>)
    throw OutOfBoundsException(std::forward<Message>(message)());
  else
    throw OutOfBoundsException(QString(std::forward<Message>(message)));
}
}  // namespace detail

// Raises OutOfBoundsException with the message unless index names an
// element of list.
template <typename List, typename Message>
void CheckInList(const List& list, int64_t index, Message&& message) {
  if (!InList(list, index)) detail::RaiseOutOfBounds(std::forward<Message>(message));
}

// Raises OutOfBoundsException with the message unless index is a place to
// insert at in list.
template <typename List, typename Message>
void CheckInsertPlace(const List& list, int64_t index, Message&& message) {
  if (!InsertPlace(list, index)) detail::RaiseOutOfBounds(std::forward<Message>(message));
}

// The element at index; outside the list OutOfBoundsException with the
// message.
template <typename List, typename Message>
decltype(auto) ElementAt(const List& list, int64_t index, Message&& message) {
  CheckInList(list, index, std::forward<Message>(message));
  return *(std::begin(list) + index);
}

}  // namespace fw
