import { type RouteConfig, index, route } from "@react-router/dev/routes";

// Route patterns only: the pages that exist are listed in routeRegistry.ts.
export default [
  index("layout/HomePage.tsx"),
  route("search", "layout/SearchPage.tsx"),
  route("contact", "layout/ContactPage.tsx"),
  route("about", "layout/AboutPage.tsx"),
  route("open", "layout/openFiles/OpenPage.tsx"),
  route(":category", "layout/CategoryPage.tsx"),
  route(":category/:tool", "frame/ToolPage.tsx"),
  route("*", "layout/NotFoundPage.tsx"),
] satisfies RouteConfig;
