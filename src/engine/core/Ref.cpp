/*
 * Copying a reference shares its cell and, while a Cloning exists on this thread, also notes the
 * new reference's address. Repoint can then exchange originals for their copies once the whole
 * tree is paired.
 */
#include "engine/core/Ref.h"

#include "engine/core/Cloning.h"

#include <boost/core/demangle.hpp>

namespace skyvale {
namespace {

thread_local Cloning* cloning = nullptr;

} // namespace

EmptyReference::EmptyReference(const std::type_info& type)
    : std::logic_error("Used an empty reference to " + boost::core::demangle(type.name()) +
                       ": set it when the scene is built, or test it first")
{}

AnyRef::AnyRef(const AnyRef& other) : cell_(other.cell_)
{
    if (cloning)
        cloning->references_.push_back(this);
}

Cloning::Cloning()
{
    cloning = this;
}

Cloning::~Cloning()
{
    cloning = nullptr;
}

void Cloning::Repoint()
{
    // A target outside the copied tree has no entry, so its reference stays as it is.
    for (AnyRef* reference : references_)
        if (const auto found = copies_.find(reference->Target()); found != copies_.end())
            *reference = AnyRef(found->second);
}

} // namespace skyvale
