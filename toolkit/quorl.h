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

#include <quorl/graphs/area_graph.h>
#include <quorl/graphs/bar_graph.h>
#include <quorl/graphs/pie_graph.h>
#include <quorl/graphs/log_graph.h>
#include <quorl/graphs/scatter_graph.h>
#include <quorl/graphs/polar_graph.h>
#include <quorl/graphs/contour_graph.h>
#include <quorl/graphs/surface_graph.h>
#include <quorl/graphs/smith_graph.h>

#include <quorl/formula/formula.h>
