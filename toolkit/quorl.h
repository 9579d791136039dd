#pragma once
// Everything a caller of the toolkit needs: the drawing layer, the graph
// descriptor and the graph entry functions.

#include <quorl/platform/device_context.h>
#include <quorl/platform/objects.h>
#include <quorl/platform/recording/recording.h>
#include <quorl/platform/types.h>
#include <quorl/platform/user_hooks.h>

#include <quorl/core/descriptor.h>
#include <quorl/core/graph.h>
#include <quorl/core/surface.h>
