// The module's own malloc and free, a few hundred bytes where emscripten's
// smallest takes two thousand: a first visit downloads every byte of the
// module, on a phone's slow link too.
//
// Blocks are powers of two from 32 bytes, each behind a 16-byte header that
// holds its class, so that what a block holds is aligned for any type. A
// freed block waits in its class's list for the next request of that class.
// The page makes one request at a time and each frees what it took, so the
// same few blocks serve request after request; memory, as WebAssembly's own,
// only grows. No threads: the module has none.

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

// As <emscripten/heap.h> has them; the static checks read this file with
// the machine's own headers.
extern "C" std::size_t emscripten_get_heap_size();
extern "C" int emscripten_resize_heap(std::size_t bytes);

namespace {

constexpr std::size_t kCabecera = 16;  // alignof(std::max_align_t)
constexpr unsigned kMenor = 5;         // 32 bytes, 16 of them to use
constexpr unsigned kClases = 32;       // 2^31 bytes, wasm32's largest memory

struct Libre {
    Libre* siguiente;
};
std::array<Libre*, kClases> libres{};

Libre*& libresDe(unsigned clase)
{
    return libres[clase];  // NOLINT(cppcoreguidelines-pro-bounds-constant-array-index): clase < kClases
}

// Fresh blocks come from memory grown past the end of what the module
// started with, which is the linker's: the stack, the data and room to spare.
std::uintptr_t tope = 0;

unsigned claseDe(std::size_t bytes)
{
    unsigned clase = kMenor;
    while (clase < kClases && (std::size_t{1} << clase) - kCabecera < bytes) {
        ++clase;
    }
    return clase;
}

unsigned char* nuevo(std::size_t tamano)
{
    if (tope == 0) {
        tope = emscripten_get_heap_size();
    }
    if (emscripten_get_heap_size() - tope < tamano && emscripten_resize_heap(tope + tamano) == 0) {
        return nullptr;
    }
    auto* bloque = reinterpret_cast<unsigned char*>(tope);  // NOLINT: an address in the module's memory
    tope += tamano;
    return bloque;
}

}  // namespace

extern "C" {

void* malloc(std::size_t bytes)
{
    const unsigned clase = claseDe(bytes);
    if (clase == kClases) {
        return nullptr;
    }
    if (Libre* libre = libresDe(clase)) {
        libresDe(clase) = libre->siguiente;
        return libre;
    }
    unsigned char* bloque = nuevo(std::size_t{1} << clase);
    if (bloque == nullptr) {
        return nullptr;
    }
    std::memcpy(bloque, &clase, sizeof clase);
    return bloque + kCabecera;
}

void free(void* puntero)
{
    if (puntero == nullptr) {
        return;
    }
    unsigned clase = 0;
    std::memcpy(&clase, static_cast<unsigned char*>(puntero) - kCabecera, sizeof clase);
    auto* libre = static_cast<Libre*>(puntero);
    libre->siguiente = libresDe(clase);
    libresDe(clase) = libre;
}

// What C++'s exceptions take their room with. Every block is aligned to 16
// bytes, and none more.
int posix_memalign(void** puntero, std::size_t alineacion, std::size_t bytes)
{
    if (alineacion > kCabecera) {
        return EINVAL;
    }
    *puntero = malloc(bytes);  // NOLINT(cppcoreguidelines-no-malloc): this is malloc's own file
    return *puntero == nullptr ? ENOMEM : 0;
}
}
