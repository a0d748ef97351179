// The address fragment that names a converter, made from its tab caption:
// "1:1 to Model RR Scale" is #1-1-to-model-rr-scale.
export function slugOf(caption) {
  return caption
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
}
