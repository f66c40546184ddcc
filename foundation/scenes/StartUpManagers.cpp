// The start-up scene places the web service as one of its persistent managers; its class has no
// serialised fields, so registering its type name is all a scene file needs of it.

#include "engine/core/Template.h"
#include "foundation/networking/WebService.h"

ENGINE_REGISTER_COMPONENT(Tansy::Networking::WebService, "WebService");
