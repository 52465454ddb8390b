#pragma once
/// Owning pointers for the C objects of Pango, cairo, fontconfig and GLib, each freed by its own function.

#include <memory>

namespace runtime {

template <auto Free> struct FreedBy {
    template <class T> void operator()(T* object) const { Free(object); }
};

/// `LibraryHandle<PangoLayout, g_object_unref>` frees the layout with `g_object_unref`.
template <class T, auto Free> using LibraryHandle = std::unique_ptr<T, FreedBy<Free>>;

}  // namespace runtime
