// The game library needs at least one source while its subsystem folders are still empty.
namespace Tansy {
int GameLibraryAnchor = 0;
}
