/**
 * A stable merge sort that puts an item ahead of an earlier one only when the comparison says it is
 * strictly smaller. It gives the same order in every engine and, even when the comparison is not a
 * consistent order (NaN, or "equal to everything"), terminates with every item exactly once.
 */
export function stableMergeSort<Item>(items: readonly Item[], compare: (a: Item, b: Item) => number): Item[] {
  let source = items.slice();
  let target = new Array<Item>(source.length);
  for (let width = 1; width < source.length; width *= 2) {
    for (let start = 0; start < source.length; start += 2 * width) {
      const middle = Math.min(start + width, source.length);
      const end = Math.min(start + 2 * width, source.length);
      let left = start;
      let right = middle;
      let out = start;
      while (left < middle && right < end) {
        const rightFirst = compare(source[right] as Item, source[left] as Item) < 0;
        target[out++] = (rightFirst ? source[right++] : source[left++]) as Item;
      }
      while (left < middle) target[out++] = source[left++] as Item;
      while (right < end) target[out++] = source[right++] as Item;
    }
    [source, target] = [target, source];
  }
  return source;
}
