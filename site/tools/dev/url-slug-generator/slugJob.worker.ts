import { slugify, type SlugJob } from "./urlSlugGenerator";

// Makes the slug of a very long text off the page's thread.
addEventListener("message", (event: MessageEvent<SlugJob>) => {
  postMessage(slugify(event.data.text, event.data.options));
});
